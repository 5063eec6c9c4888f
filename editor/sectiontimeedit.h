#pragma once
// A time field that takes a time as it is typed into any text field: over the
// whole field or a part of it, over one section, after Home, pasted, with or
// without its colons. Qt's own time field judges every key against its range
// and the section under the caret, so that a time was cut down or changed
// before it was whole: "01:01:40" typed over the whole field lost its hour.
// Here what is typed stays as typed until the edit is finished (Enter, the
// field left, or finishTyping() before its time is used); it is then read as
// hours, minutes and seconds counted from the right, so that "010140", "1:1:40"
// and "01:01:40" are one time, and brought within the field's range.
//
// Its sections still take what is typed into them: a click, the arrow keys,
// Home, End and Tab select a section whole; a section typed full moves on to
// the next, and a colon typed right after that is the one passed; a colon
// typed elsewhere moves on to the next section where the field holds all its
// colons, and is typed where it does not. What is no time is refused when the
// edit is finished: the field keeps its time, marked, with a tool tip that
// says why.
#include <QTimeEdit>
#include <functional>

class SectionTimeEdit : public QTimeEdit {
    Q_OBJECT
public:
    explicit SectionTimeEdit(QWidget *parent = nullptr);

    // Takes what was typed as the field's time; false when it was no time and
    // the field refused it, now or as it lost the focus since it was last asked.
    bool finishTyping();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void focusOutEvent(QFocusEvent *event) override;
    // Its paste, like any edit, out of sight of Qt's field.
    void contextMenuEvent(QContextMenuEvent *event) override;
    // The arrow keys up and down step the time typed.
    void stepBy(int steps) override;
    // Takes the mouse on the field's text.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Any text may stand while it is typed: it is judged when the edit is finished.
    QValidator::State validate(QString &text, int &position) const override;

private:
    void takeTyped();
    QString timeText() const;
    QTime withinRange(int seconds) const;
    int sectionUnderCaret() const;
    void selectSection(int index);
    void typeColon(QKeyEvent *event);
    void moveOnFromFullSection();
    void paste();
    void editText(const std::function<void()> &edit);
    void showRefused(const QString &typed);
    void clearRefusal();

    // A section typed full has moved the caret on: the colon typed next is the one passed.
    bool colonPassed = false;
    // A refusal as the field loses the focus holds back the first use of its
    // time after it (an OK pressed, which may have been the click that took the
    // focus); the mark stays until the field is typed into or its time changes.
    enum class Refusal { None, Unanswered, Answered };
    Refusal refusal = Refusal::None;
};
