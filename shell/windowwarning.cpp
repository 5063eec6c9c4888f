#include "windowwarning.h"

#include <QEvent>
#include <QMainWindow>
#include <QMessageBox>

namespace {
// Opens its box once the box's window has been shown, after the show itself
// has been handled.
class OpenOnceShown : public QObject {
public:
    OpenOnceShown(QWidget *window, QMessageBox *box)
        : QObject(box)
        , box(box)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            QMetaObject::invokeMethod(box, [box = box] { box->open(); }, Qt::QueuedConnection);
            deleteLater();
        }
        return false;
    }

private:
    QMessageBox *box;
};
}

void showWarning(QMainWindow *window, const QString &text, const QString &title)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title.isEmpty() ? window->windowTitle() : title, text,
                                QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (window->isVisible())
        box->open();
    else
        new OpenOnceShown(window, box);
}
