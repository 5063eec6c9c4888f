// The job list: adding files (shell/jobadding.*), its own actions
// (shell/joblistactions.*), the check boxes (shell/joblistface.*) and the
// edit dialog (shell/editlauncher.*).
#include "shell/mainwindow.h"

#include "editlauncher.h"
#include "jobadding.h"
#include "joblistactions.h"
#include "joblistface.h"

#include <QDragEnterEvent>
#include <QMimeData>

void MainWindow::on_AddFile_clicked()
{
    adding->addFilesFromDialog();
}

void MainWindow::AddFolder_cli()
{
    adding->addFolder();
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QStringLiteral("text/uri-list")))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    adding->addDropped(event);
}

// The selection handler of files just added, run once their road has finished.
void MainWindow::opentime()
{
    listActions->followSelection();
}

void MainWindow::on_treeWidget_itemSelectionChanged()
{
    listActions->followSelectionChange();
}

void MainWindow::on_pushButtonRemove_clicked()
{
    listActions->removeSelectedJobs();
}

void MainWindow::on_pushButtonClear_clicked()
{
    listActions->clearJobs();
}

void MainWindow::on_pushButtonRename_clicked()
{
    listActions->renameCurrentJob();
}

void MainWindow::editItemColumn(QTreeWidgetItem *item, int col)
{
    listActions->openOutputEditor(item, col);
}

void MainWindow::enterItemColumn(QTreeWidgetItem *, int)
{
    listActions->endOutputEditing();
}

void MainWindow::menuSelectAll()
{
    listFace->checkAllJobs();
}

void MainWindow::checkBoxAll_timer()
{
    listFace->followCheckBoxes();
}

void MainWindow::on_treeWidget_customContextMenuRequested(QPoint pos)
{
    listActions->showContextMenu(pos);
}

void MainWindow::fileInfo()
{
    listActions->showCurrentJobProperties();
}

void MainWindow::on_pushButtonProperties_clicked()
{
    listActions->showCurrentJobProperties();
}

void MainWindow::on_openPushButton_clicked()
{
    listActions->openOutputFolder();
}

void MainWindow::on_browsePushButton_clicked()
{
    listActions->chooseOutputFolder();
}

void MainWindow::on_PathLine_editingFinished()
{
    listActions->takeTypedOutputFolder();
}

void MainWindow::on_mergeFile_clicked()
{
    listActions->mergeSelectedJobs();
}

void MainWindow::on_editVideo_Trim_clicked()
{
    editLauncher->editCurrentJob(EditTab::Trim);
}

void MainWindow::on_editVideo_Effect_clicked()
{
    editLauncher->editCurrentJob(EditTab::Effect);
}

void MainWindow::on_editVideo_clicked()
{
    editLauncher->editCurrentJob(EditTab::Crop);
}
