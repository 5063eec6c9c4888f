#include "editor/sectiontimeedit.h"

#include <QKeyEvent>
#include <QLineEdit>

SectionTimeEdit::SectionTimeEdit(QWidget *parent)
    : QTimeEdit(parent)
{
    lineEdit()->installEventFilter(this);
}

void SectionTimeEdit::selectSection(int index)
{
    setCurrentSectionIndex(qBound(0, index, sectionCount() - 1));
    setSelectedSection(currentSection());
}

void SectionTimeEdit::keyPressEvent(QKeyEvent *event)
{
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Left:
            selectSection(currentSectionIndex() - 1);
            return;
        case Qt::Key_Right:
            selectSection(currentSectionIndex() + 1);
            return;
        case Qt::Key_Home:
            selectSection(0);
            return;
        case Qt::Key_End:
            selectSection(sectionCount() - 1);
            return;
        default:
            break;
        }
    }
    QTimeEdit::keyPressEvent(event);
}

// A press has put the caret where the click was; a drag or a double click has
// selected text of its own, which stays.
bool SectionTimeEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease && !lineEdit()->hasSelectedText())
        setSelectedSection(currentSection());
    return QTimeEdit::eventFilter(watched, event);
}

// A whole time of the day beyond the range becomes the range's nearest end; a
// digit that makes no time at all, or a section's first digit that can lead
// to none within the range, is still refused.
QValidator::State SectionTimeEdit::validate(QString &text, int &position) const
{
    const QValidator::State state = QTimeEdit::validate(text, position);
    const QTime typed = QTime::fromString(text, displayFormat());
    if (state != QValidator::Invalid || !typed.isValid())
        return state;
    text = textFromDateTime(QDateTime(date(), qBound(minimumTime(), typed, maximumTime())));
    return QValidator::Acceptable;
}
