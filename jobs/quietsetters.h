#pragma once
// Setters for the periodic polls of the window: each leaves the widget alone
// when it already shows what is asked, so that a poll repaints nothing while
// nothing changes.
#include <QCheckBox>
#include <QLabel>

inline void setCheckStateWhenDifferent(QCheckBox *box, Qt::CheckState state)
{
    if (box->checkState() != state)
        box->setCheckState(state);
}

inline void clearWhenNotEmpty(QLabel *label)
{
    if (!label->text().isEmpty() || !label->pixmap().isNull())
        label->clear();
}
