#pragma once
// A list of the chooser popup: no scroll bar; scroll buttons at its top and
// bottom edge show when it can scroll that way. Only the left button picks.
#include <QListView>

class ItemDelegate;
class ScrollBtn;

class ListView : public QListView {
    Q_OBJECT

public:
    explicit ListView(QWidget *parent = nullptr);

    ScrollBtn *scrollUpButton() const { return upButton; }
    ScrollBtn *scrollDownButton() const { return downButton; }

public slots:
    void setType(bool type);  // true: profile rows, false: group rows
    void myScroll();
    void showScrollBtn(int value = 1);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    ItemDelegate *rowDelegate;
    ScrollBtn *upButton;
    ScrollBtn *downButton;
};
