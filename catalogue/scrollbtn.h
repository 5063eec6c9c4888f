#pragma once
// A scroll button over a chooser list: while the pointer rests on it, it asks
// for one row of scrolling every 200 ms.
#include <QPushButton>
#include <QTimer>

class ScrollBtn : public QPushButton {
    Q_OBJECT

public:
    explicit ScrollBtn(QWidget *parent = nullptr);

    static constexpr int repeatMs = 200;

signals:
    void scroll();

protected:
    bool event(QEvent *event) override;

private:
    QTimer repeatTimer;
};
