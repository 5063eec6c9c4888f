// Files dropped on the window become jobs (shell/jobadding.*).
#include "shell/mainwindow.h"

#include "jobadding.h"

#include <QDragEnterEvent>
#include <QMimeData>

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    adding->addDropped(event);
}
