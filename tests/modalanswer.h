#pragma once
// Answers the next modal dialog of a given class from inside its own event loop,
// so that code which runs a dialog with exec() can be tested headless. The
// watch ends with its answer, or with 'context' when no such dialog came.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

template <typename Dialog>
void answerNextModal(std::function<void(Dialog &)> answer, QObject *context = nullptr)
{
    auto *poll = new QTimer(context);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        answer(*dialog);
    });
    poll->start();
}
