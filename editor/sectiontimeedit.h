#pragma once
// A time field each of whose sections takes the digits typed into it, however
// the section was reached. Qt's time field selects a section only when Tab
// brings the caret there: a click or an arrow key leaves the caret within the
// section's two digits, where a typed digit would make three and is dropped.
// Here a section reached by a click, the arrow keys, Home or End is selected
// whole, as after Tab, so that the digits typed replace it.
//
// A typed time beyond the field's range is brought to the range's nearest
// end instead of being dropped: the hours of a time past the range are taken,
// and its minutes can then be typed within it.
#include <QTimeEdit>

class SectionTimeEdit : public QTimeEdit {
    Q_OBJECT
public:
    explicit SectionTimeEdit(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Takes the clicks on the field's text.
    bool eventFilter(QObject *watched, QEvent *event) override;
    QValidator::State validate(QString &text, int &position) const override;

private:
    void selectSection(int index);
};
