// Preferences, the update check, the about and help entries, and leaving the program.
#include "mainwindow.h"

void MainWindow::on_preference_clicked()
{
}

void MainWindow::preferenceFun()
{
}

void MainWindow::checkupFun()
{
}

void MainWindow::updateTimer()
{
}

void MainWindow::aboutFun()
{
}

void MainWindow::supportFun()
{
}

void MainWindow::homepage()
{
}

void MainWindow::on_closeAll_clicked()
{
    close();
}
