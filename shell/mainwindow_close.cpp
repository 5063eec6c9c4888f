// Leaving the program (shell/windowclose.*).
#include "mainwindow.h"

#include "batchconversion.h"
#include "windowclose.h"

#include <QCloseEvent>
#include <QCoreApplication>

// Every close, also one the window system asks for: a running conversion is
// stopped first (or the close refused), then the working folder is emptied.
// The event loop ends once the window has closed.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!windowClose->stopConversion()) {
        event->ignore();
        return;
    }
    windowClose->cleanUp();
    event->accept();
}

void MainWindow::closeConfirmed()
{
    conversion->stop();
    windowClose->cleanUp();
    QCoreApplication::exit(0);
}
