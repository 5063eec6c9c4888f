#pragma once
// A scroll button over a chooser list: while the pointer rests on it, it asks
// for one row of scrolling every 200 ms. Its picture is drawn from one pixmap
// shared by every button that shows that file.
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

class ScrollBtn : public QPushButton {
    Q_OBJECT

public:
    ScrollBtn(const QString &pictureFile, QWidget *parent);

    static constexpr int repeatMs = 200;

signals:
    void scroll();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    const QPixmap picture;
    QTimer repeatTimer;
};
