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

void MainWindow::on_ConvertePushButton_clicked()
{
    conversion->start();
}

void MainWindow::checkTimer()
{
    conversion->pollIdleList();
}

void MainWindow::on_StopConvertePushButton_clicked()
{
    conversion->stop();
}

void MainWindow::on_PausePushButton_clicked()
{
    conversion->pause();
}

void MainWindow::on_PauseContinue_clicked()
{
    conversion->resume();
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

void MainWindow::shutTimer()
{
    shutdown->runCountdown();
}
