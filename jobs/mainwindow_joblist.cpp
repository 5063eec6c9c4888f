// The job list: adding files, editing and merging jobs, and the controls that
// follow the list's state.
#include "shell/mainwindow.h"

#include "ui_MainWindowForm.h"

#include <QAction>

void MainWindow::setConvertControlsEnabled(bool on)
{
    for (QWidget *widget : {static_cast<QWidget *>(ui->ConvertePushButton), static_cast<QWidget *>(ui->ProfileDetails),
                            static_cast<QWidget *>(ui->ProfileDevice), static_cast<QWidget *>(ui->groupBox),
                            static_cast<QWidget *>(ui->groupBox_2), static_cast<QWidget *>(ui->label_12),
                            static_cast<QWidget *>(ui->progressAll), static_cast<QWidget *>(ui->PathLine),
                            static_cast<QWidget *>(ui->label_13), static_cast<QWidget *>(ui->PauseButton),
                            static_cast<QWidget *>(ui->horizontalSlider)})
        widget->setEnabled(on);
    if (!on)
        ui->horizontalSlider->setValue(0);
}

void MainWindow::setJobActionsEnabled(bool on)
{
    for (QAction *action : {propertiesAction, trimAction, effectAction, cropAction, clearAllAction, removeAction})
        action->setEnabled(on);
    for (QWidget *button : {ui->pushButtonProperties, ui->pushButtonRename, ui->pushButtonRemove, ui->pushButtonClear,
                            ui->PlayButton})
        button->setEnabled(on);
}

void MainWindow::setMergeEnabled(bool on)
{
    ui->mergeFile->setEnabled(on);
    mergeAction->setEnabled(on);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *)
{
}

void MainWindow::dropEvent(QDropEvent *)
{
}

void MainWindow::on_mergeFile_clicked()
{
}

void MainWindow::on_openPushButton_clicked()
{
}

void MainWindow::on_browsePushButton_clicked()
{
}

void MainWindow::on_pushButtonProperties_clicked()
{
}

void MainWindow::on_pushButtonRename_clicked()
{
}

void MainWindow::on_pushButtonClear_clicked()
{
}

void MainWindow::on_pushButtonRemove_clicked()
{
}

void MainWindow::checkBoxAll_timer()
{
}

void MainWindow::changeTreeChecked(bool)
{
}

void MainWindow::on_treeWidget_customContextMenuRequested(QPoint)
{
}

void MainWindow::fileInfo()
{
}

void MainWindow::menuSelectAll()
{
}

void MainWindow::editItemColumn(QTreeWidgetItem *, int)
{
}

void MainWindow::enterItemColumn(QTreeWidgetItem *, int)
{
}

void MainWindow::on_treeWidget_itemPressed(QTreeWidgetItem *, int)
{
}

void MainWindow::on_AddFile_clicked()
{
}

void MainWindow::AddFolder_cli()
{
}

void MainWindow::opentime()
{
}

void MainWindow::on_treeWidget_itemSelectionChanged()
{
}
