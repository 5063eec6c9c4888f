#include "editor/sectiontimeedit.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <optional>
#include <utility>

namespace {
const QChar colon(':');
constexpr int sectionDigits = 2;
constexpr int sectionsOfATime = 3;     // hours, minutes, seconds
constexpr int perLargerUnit = 60;    // seconds a minute, minutes an hour
const QString refusedLook = QStringLiteral("QAbstractSpinBox { color: #c93c37; }");

int sectionsIn(const QString &text)
{
    return static_cast<int>(text.count(colon)) + 1;
}

int sectionHolding(const QString &text, int position)
{
    return static_cast<int>(text.left(position).count(colon));
}

// Where section 'index' of a text lies: its first character and the place after its last.
std::pair<int, int> sectionSpan(const QString &text, int index)
{
    int start = 0;
    for (int i = 0; i < index; ++i)
        start = static_cast<int>(text.indexOf(colon, start)) + 1;
    const int end = static_cast<int>(text.indexOf(colon, start));
    return {start, end < 0 ? static_cast<int>(text.size()) : end};
}

// The sections of a typed time, left to right: each part between colons read
// in pairs of digits from its right, so that a part typed without its colons
// ("0101") gives its sections ("01", "01"); an empty part is a section of 0.
QStringList sectionsTyped(const QString &typed)
{
    QStringList sections;
    for (const QString &part : typed.split(colon)) {
        const int lead = static_cast<int>(part.size()) % sectionDigits;
        if (lead > 0 || part.isEmpty())
            sections << part.left(lead);
        for (int at = lead; at < part.size(); at += sectionDigits)
            sections << part.mid(at, sectionDigits);
    }
    return sections;
}

// The seconds of a typed time, its sections counted from the right as
// seconds, minutes and hours. None where it is no time: a character other
// than a digit or a colon, more than three sections, minutes or seconds past
// 59, or no digit at all.
std::optional<int> typedSeconds(const QString &typed)
{
    static const QRegularExpression digitsAndColons(QStringLiteral("^[0-9:]*[0-9][0-9:]*$"));
    const QString text = typed.trimmed();
    const QStringList sections = sectionsTyped(text);
    if (!digitsAndColons.match(text).hasMatch() || sections.size() > sectionsOfATime)
        return std::nullopt;
    int seconds = 0;
    for (qsizetype i = 0; i < sections.size(); ++i) {
        const int value = sections.at(i).toInt();
        const bool hours = sections.size() - i == sectionsOfATime;
        if (!hours && value >= perLargerUnit)
            return std::nullopt;
        seconds = seconds * perLargerUnit + value;
    }
    return seconds;
}
}

SectionTimeEdit::SectionTimeEdit(QWidget *parent)
    : QTimeEdit(parent)
{
    lineEdit()->installEventFilter(this);
    connect(this, &QDateTimeEdit::timeChanged, this, &SectionTimeEdit::clearRefusal);
}

// The field's time as it shows it when nothing is being typed.
QString SectionTimeEdit::timeText() const
{
    return textFromDateTime(dateTime());
}

QTime SectionTimeEdit::withinRange(int seconds) const
{
    const QTime midnight(0, 0);
    return midnight.addSecs(qBound(midnight.secsTo(minimumTime()), seconds, midnight.secsTo(maximumTime())));
}

bool SectionTimeEdit::finishTyping()
{
    takeTyped();
    if (refusal != Refusal::Unanswered)
        return true;
    refusal = Refusal::Answered;
    return false;
}

void SectionTimeEdit::takeTyped()
{
    colonPassed = false;
    const QString typed = lineEdit()->text();
    if (typed == timeText())
        return;
    const int section = sectionUnderCaret();
    if (const std::optional<int> seconds = typedSeconds(typed)) {
        setTime(withinRange(*seconds));
    } else {
        editText([this] { lineEdit()->setText(timeText()); });
        if (!typed.trimmed().isEmpty())
            showRefused(typed);
    }
    selectSection(section);
}

// The section that holds the caret, or the start of the selection.
int SectionTimeEdit::sectionUnderCaret() const
{
    const QLineEdit *edit = lineEdit();
    return sectionHolding(edit->text(), edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition());
}

void SectionTimeEdit::selectSection(int index)
{
    QLineEdit *edit = lineEdit();
    const QString text = edit->text();
    index = qBound(0, index, sectionsIn(text) - 1);
    // Qt's field learns the section, which the arrow keys up and down step,
    // from the caret; it may watch the caret of a time shown, not of one typed.
    if (text == timeText())
        setCurrentSectionIndex(index);
    const auto [start, end] = sectionSpan(text, index);
    const QSignalBlocker quiet(edit);
    edit->setSelection(start, end - start);
}

void SectionTimeEdit::keyPressEvent(QKeyEvent *event)
{
    const bool afterFullSection = std::exchange(colonPassed, false);
    if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Left:
            selectSection(sectionUnderCaret() - 1);
            return;
        case Qt::Key_Right:
            selectSection(sectionUnderCaret() + 1);
            return;
        case Qt::Key_Home:
            selectSection(0);
            return;
        case Qt::Key_End:
            selectSection(sectionsIn(lineEdit()->text()) - 1);
            return;
        case Qt::Key_Enter:
        case Qt::Key_Return:
            // Taken here, not by Qt's field, whose Enter tells a time changed
            // where none did; the key goes on to the dialog, as it did.
            finishTyping();
            event->ignore();
            return;
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QTimeEdit::keyPressEvent(event);
            return;
        default:
            break;
        }
    }
    if (event->matches(QKeySequence::Paste)) {
        paste();
    } else if (event->text() == colon) {
        if (!afterFullSection)
            typeColon(event);
    } else {
        editText([this, event] { static_cast<QObject *>(lineEdit())->event(event); });
        if (event->text().size() == 1 && event->text().front().isDigit())
            moveOnFromFullSection();
    }
}

// A colon moves on to the next section where the field holds all its colons;
// elsewhere it is typed, as in any text.
void SectionTimeEdit::typeColon(QKeyEvent *event)
{
    if (sectionsIn(lineEdit()->text()) >= sectionsOfATime)
        selectSection(sectionUnderCaret() + 1);
    else
        editText([this, event] { static_cast<QObject *>(lineEdit())->event(event); });
}

// A section typed full moves on to the next one, as after Tab.
void SectionTimeEdit::moveOnFromFullSection()
{
    const QLineEdit *edit = lineEdit();
    const QString text = edit->text();
    const int index = sectionUnderCaret();
    const auto [start, end] = sectionSpan(text, index);
    if (sectionsIn(text) != sectionsOfATime || index == sectionsOfATime - 1 || edit->hasSelectedText()
        || edit->cursorPosition() != end || end - start != sectionDigits)
        return;
    selectSection(index + 1);
    colonPassed = true;
}

// A whole time pasted takes the whole field, whatever part of it was
// selected; anything else goes where the caret is, as if typed.
void SectionTimeEdit::paste()
{
    const QString pasted = QGuiApplication::clipboard()->text().trimmed();
    const bool wholeTime = pasted.size() > sectionDigits && typedSeconds(pasted);
    editText([this, &pasted, wholeTime] {
        if (wholeTime)
            lineEdit()->selectAll();
        lineEdit()->insert(pasted);
    });
}

// Changes the text out of sight of Qt's own field, which would judge it
// before it is whole and put its last time back.
void SectionTimeEdit::editText(const std::function<void()> &edit)
{
    const QString before = lineEdit()->text();
    {
        const QSignalBlocker quiet(lineEdit());
        edit();
    }
    if (lineEdit()->text() != before)
        clearRefusal();
}

// Tab and Shift+Tab go from section to section, and out of the field past its last or first.
bool SectionTimeEdit::focusNextPrevChild(bool next)
{
    colonPassed = false;
    const int index = sectionUnderCaret() + (next ? 1 : -1);
    if (index < 0 || index >= sectionsIn(lineEdit()->text()))
        return QWidget::focusNextPrevChild(next);
    selectSection(index);
    return true;
}

// A refusal here holds back the first use of the time: the click that took
// the focus may have been the one on an OK.
void SectionTimeEdit::focusOutEvent(QFocusEvent *event)
{
    takeTyped();
    QTimeEdit::focusOutEvent(event);
}

void SectionTimeEdit::contextMenuEvent(QContextMenuEvent *event)
{
    editText([this, event] { QTimeEdit::contextMenuEvent(event); });
}

void SectionTimeEdit::stepBy(int steps)
{
    finishTyping();
    QTimeEdit::stepBy(steps);
}

// A press has put the caret where the click was; a drag or a double click has
// selected text of its own, which stays.
bool SectionTimeEdit::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != lineEdit())
        return QTimeEdit::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        colonPassed = false;
        [[fallthrough]];
    case QEvent::MouseMove:
        editText([this, event] { static_cast<QObject *>(lineEdit())->event(event); });
        return true;
    case QEvent::MouseButtonRelease:
        editText([this, event] { static_cast<QObject *>(lineEdit())->event(event); });
        if (!lineEdit()->hasSelectedText())
            selectSection(sectionUnderCaret());
        return true;
    case QEvent::ContextMenu:
        contextMenuEvent(static_cast<QContextMenuEvent *>(event));
        return true;
    default:
        return QTimeEdit::eventFilter(watched, event);
    }
}

QValidator::State SectionTimeEdit::validate(QString &text, int &) const
{
    return text == timeText() ? QValidator::Acceptable : QValidator::Intermediate;
}

void SectionTimeEdit::showRefused(const QString &typed)
{
    setStyleSheet(refusedLook);
    setToolTip(QCoreApplication::translate("nextPlayer", "The field keeps its time: %1 is no time. Type hours, minutes and "
                                                         "seconds, as 01:05:30 or 010530, with minutes and seconds below 60.")
                   .arg(typed.trimmed()));
    refusal = Refusal::Unanswered;
}

void SectionTimeEdit::clearRefusal()
{
    if (refusal == Refusal::None)
        return;
    setStyleSheet(QString());
    setToolTip(QString());
    refusal = Refusal::None;
}
