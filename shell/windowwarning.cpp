#include "windowwarning.h"

#include <QEvent>
#include <QList>
#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QWindow>

namespace {
const QString objectNameOfQueue = QStringLiteral("warningQueue");

// The warnings of one window, opened one at a time in the order they were
// told, each once the one before is answered: a box opened while another is
// open blocks that one, which the window manager may still give the focus to,
// and which then takes no key. The first opens once the window manager has
// placed the window, so that it is centred over the window as a box opened
// later in the run is.
class WarningQueue : public QObject {
public:
    static WarningQueue &of(QMainWindow *window)
    {
        if (auto *queue = window->findChild<QObject *>(objectNameOfQueue, Qt::FindDirectChildrenOnly))
            return *static_cast<WarningQueue *>(queue);
        return *new WarningQueue(window);
    }

    void add(QMessageBox *box)
    {
        waiting.append(box);
        connect(box, &QDialog::finished, this, &WarningQueue::openNext, Qt::QueuedConnection);
        openNext();
    }

private:
    // A window shown already stands where the window manager put it; one not
    // shown yet is placed once it is first exposed.
    explicit WarningQueue(QMainWindow *window)
        : QObject(window)
        , window(window)
        , placed(window->isVisible())
    {
        setObjectName(objectNameOfQueue);
        if (!placed)
            window->installEventFilter(this);
    }

    // The native window exists once the window is shown.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == window && event->type() == QEvent::Show) {
            window->removeEventFilter(this);
            window->windowHandle()->installEventFilter(this);
        } else if (event->type() == QEvent::Expose && window->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            placed = true;
            QMetaObject::invokeMethod(this, &WarningQueue::openNext, Qt::QueuedConnection);
        }
        return false;
    }

    void openNext()
    {
        if (!placed || (shown && shown->isVisible()))
            return;
        shown = nullptr;
        while (!waiting.isEmpty() && !shown)
            shown = waiting.takeFirst();
        if (shown)
            shown->open();
    }

    QMainWindow *window;
    bool placed;
    QList<QPointer<QMessageBox>> waiting;
    QPointer<QMessageBox> shown;
};
}

void showWarning(QMainWindow *window, const QString &text, const QString &title)
{
    auto *box = new QMessageBox(QMessageBox::Warning, title.isEmpty() ? window->windowTitle() : title, text,
                                QMessageBox::Ok, window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    WarningQueue::of(window).add(box);
}
