// Converting the checked jobs (shell/batchconversion.*) and the shutdown after
// a batch (shell/shutdownafterbatch.*).
#include "shell/mainwindow.h"

#include "batchconversion.h"
#include "shutdownafterbatch.h"

bool MainWindow::isConverting() const
{
    return conversion->isConverting();
}

void MainWindow::stopConversion()
{
    conversion->stop();
}

void MainWindow::setShutdownAction(std::function<void()> action)
{
    shutdown->setAction(std::move(action));
}

void MainWindow::setShutdownCountdownStep(int milliseconds)
{
    shutdown->setCountdownStep(milliseconds);
}

bool MainWindow::isShutdownArmed() const
{
    return shutdown->isArmed();
}
