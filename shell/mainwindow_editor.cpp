// Opening the edit dialog for the current job on its Crop, Trim or Effect tab.
#include "shell/mainwindow.h"

void MainWindow::on_editVideo_Trim_clicked()
{
}

void MainWindow::on_editVideo_Effect_clicked()
{
}

void MainWindow::on_editVideo_clicked()
{
}
