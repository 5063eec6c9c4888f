// Switching the interface language from the Language menu.
#include "mainwindow.h"

void MainWindow::EngLan(bool)
{
}

void MainWindow::GerLan(bool)
{
}

void MainWindow::JpLan(bool)
{
}

void MainWindow::FrLan(bool)
{
}
