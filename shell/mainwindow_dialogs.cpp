// Preferences, the update check, the about and help entries
// (shell/windowdialogs.*), and leaving the program (shell/windowclose.*).
#include "mainwindow.h"

#include "batchconversion.h"
#include "platform/desktop.h"
#include "windowclose.h"
#include "windowdialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>

void MainWindow::on_preference_clicked()
{
    dialogs->openPreferences();
}

void MainWindow::preferenceFun()
{
    dialogs->openPreferences();
}

void MainWindow::checkupFun()
{
    dialogs->checkForUpdate();
}

void MainWindow::aboutFun()
{
    dialogs->showAbout();
}

void MainWindow::supportFun()
{
    openHomePage();
}

void MainWindow::homepage()
{
    openHomePage();
}

// The title row's close button and File > Exit.
void MainWindow::on_closeAll_clicked()
{
    if (windowClose->confirm())
        close();
}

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
