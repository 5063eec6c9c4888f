#include "scrollbtn.h"

#include <QEvent>

ScrollBtn::ScrollBtn(QWidget *parent)
    : QPushButton(parent)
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
