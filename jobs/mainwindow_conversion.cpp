// Converting: the encoder's output, the batch start, the scheduler tick, pause and stop.
#include "shell/mainwindow.h"

void MainWindow::outputCommand()
{
}

void MainWindow::on_ConvertePushButton_clicked()
{
}

void MainWindow::checkTimer()
{
}

void MainWindow::slotTimer()
{
}

void MainWindow::on_StopConvertePushButton_clicked()
{
}

void MainWindow::on_PausePushButton_clicked()
{
}

void MainWindow::on_PauseContinue_clicked()
{
}

void MainWindow::pauseCommand()
{
}
