#include "scrollbtn.h"

#include <QEvent>
#include <QPainter>

ScrollBtn::ScrollBtn(const QString &pictureFile, QWidget *parent)
    : QPushButton(parent)
    , picture(pictureFile)
{
    repeatTimer.setInterval(repeatMs);
    connect(&repeatTimer, &QTimer::timeout, this, &ScrollBtn::scroll);
}

bool ScrollBtn::event(QEvent *event)
{
    if (event->type() == QEvent::Enter)
        repeatTimer.start();
    else if (event->type() == QEvent::Leave || event->type() == QEvent::Hide)
        repeatTimer.stop();
    return QPushButton::event(event);
}

// The picture centred on the button, made smaller to fit when it is larger.
void ScrollBtn::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (picture.isNull())
        return;
    const QRect area = contentsRect();
    QSize shown = picture.size();
    if (shown.width() > area.width() || shown.height() > area.height())
        shown.scale(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(), shown);
    target.moveCenter(area.center());
    QPainter(this).drawPixmap(target, picture);
}
