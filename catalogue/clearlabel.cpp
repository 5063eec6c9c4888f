/*
 * Emits clicked on a press with a button held and enables the label again; releases do nothing.
 */
#include "clearlabel.h"

#include <QMouseEvent>

ClearLabel::ClearLabel(QWidget *parent)
    : QLabel(parent)
{
}

void ClearLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton) {
        QLabel::mousePressEvent(event);
        return;
    }
    emit clicked();
    setEnabled(true);
}

void ClearLabel::mouseReleaseEvent(QMouseEvent *)
{
}
