// The job list: removing, clearing, renaming, checking, inspecting and merging
// jobs, the output folder, and the controls that follow the list's state.
#include "shell/mainwindow.h"

#include "jobs/checkedjobtally.h"
#include "jobs/selectedjobcontrols.h"
#include "jobs/joblistediting.h"
#include "jobs/jobrow.h"
#include "previewtransport.h"
#include "jobs/mergegroups.h"
#include "jobs/quietsetters.h"
#include "widgets/desktopfolder.h"
#include "widgets/folderdialog.h"
#include "settings/settings.h"
#include "profilerow.h"
#include "progressrow.h"
#include "batchconversion.h"
#include "joblistface.h"
#include "ui_MainWindowForm.h"
#include "windowmenus.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>

void MainWindow::stopPreviewForListChange()
{
    preview->stopForListChange();
}

void MainWindow::closeOutputEditor(QTreeWidgetItem *item)
{
    if (item && item->treeWidget() == ui->treeWidget)
        ui->treeWidget->closePersistentEditor(item, JobColumn::OutputFile);
}

// ---- Removing and clearing ----

void MainWindow::removeSelectedJobs()
{
    conversion->holdIdlePoll();
    stopPreviewForListChange();
    listFace->disconnectSelectionHandler();
    {
        const RemovedRows removed = takeSelectedRows(ui->treeWidget);
        if (removed.contains(editedItem))
            editedItem = nullptr;
        if (removed.containsCellWidget(profileRow->choosers().jobChooser()))
            profileRow->choosers().forgetJobChooser();
    }
    if (ui->treeWidget->topLevelItemCount() == 0)
        listFace->showWelcomePicture();
    listFace->reconnectSelectionHandler();
    listFace->applyJobControlStates();
    conversion->armIdlePoll();
}

void MainWindow::on_pushButtonRemove_clicked()
{
    removeSelectedJobs();
}

void MainWindow::on_pushButtonClear_clicked()
{
    stopPreviewForListChange();
    listFace->disconnectSelectionHandler();
    takeAllRows(ui->treeWidget);
    editedItem = nullptr;
    profileRow->choosers().forgetJobChooser();
    listFace->reconnectSelectionHandler();
    listFace->applyJobControlStates();
    listFace->showWelcomePicture();
    ui->labelShowState->clear();
    progressRow->setVisible(false);
}

// ---- Renaming the output file ----

void MainWindow::on_pushButtonRename_clicked()
{
    myTreeWidget *list = ui->treeWidget;
    QTreeWidgetItem *current = list->currentItem();
    if (!current)
        return;
    list->requestEdit(current, JobColumn::OutputFile);
    list->setFocus();
}

void MainWindow::editItemColumn(QTreeWidgetItem *item, int col)
{
    if (editedItem != item)
        closeOutputEditor(editedItem);
    if (col != JobColumn::OutputFile || isConverting())
        return;
    ui->treeWidget->openPersistentEditor(item, JobColumn::OutputFile);
    editedItem = item;
}

// Any change in the list ends an open rename; a typed output name is checked
// and becomes the file the job writes, or the previous name comes back. Only
// editItemColumn opens editors, always on editedItem; when the change is the
// editor's own text, it is closed once the view has finished taking it.
void MainWindow::enterItemColumn(QTreeWidgetItem *item, int col)
{
    if (col == JobColumn::OutputFile && item == editedItem) {
        QTimer::singleShot(0, this, [this] { closeOutputEditor(editedItem); });
        const QSignalBlocker commitOnly(ui->treeWidget); // the commit's own changes end nothing more
        commitOutputName(ui->treeWidget, item);
        return;
    }
    closeOutputEditor(editedItem);
    if (col == JobColumn::OutputFile)
        commitOutputName(ui->treeWidget, item);
}

// A press alone changes nothing: the selection handler follows what it selects.
void MainWindow::on_treeWidget_itemPressed(QTreeWidgetItem *, int)
{
}

// ---- Check boxes ----

void MainWindow::checkBoxAll_timer()
{
    listFace->followCheckBoxes();
}

void MainWindow::changeTreeChecked(bool checked)
{
    setAllJobsChecked(ui->treeWidget, checked);
}

void MainWindow::menuSelectAll()
{
    setAllJobsChecked(ui->treeWidget, true);
}

// ---- Context menu and properties ----

void MainWindow::on_treeWidget_customContextMenuRequested(QPoint pos)
{
    const ContextMenuStates states = contextMenuStates(ui->treeWidget, pos, ui->ConvertePushButton->isEnabled());
    if (!states.shown)
        return;
    menus->addFilesContextAction->setEnabled(states.addFiles);
    menus->deleteContextAction->setEnabled(states.remove);
    menus->cleanContextAction->setEnabled(states.clean);
    menus->selectAllContextAction->setEnabled(states.selectAll);
    menus->fileInfoContextAction->setEnabled(states.fileInfo);

    QMenu menu(this);
    for (QAction *entry : menus->contextMenuEntries()) {
        if (entry)
            menu.addAction(entry);
        else
            menu.addSeparator();
    }
    menu.exec(ui->treeWidget->viewport()->mapToGlobal(pos));
}

void MainWindow::fileInfo()
{
    const QTreeWidgetItem *current = ui->treeWidget->currentItem();
    if (!current)
        return;
    propertiesDialog.showJobProperties(jobPropertyList(current));
    propertiesDialog.showFailureReason(JobRow::of(current).failureReason());
    propertiesDialog.exec();
}

void MainWindow::on_pushButtonProperties_clicked()
{
    fileInfo();
}

// ---- Output folder ----

void MainWindow::on_openPushButton_clicked()
{
    openFolderInFileManager(ui->PathLine->text());
}

// The chosen folder is shown, saved, used for the jobs added from now on and
// given to the current job, whose output name is kept apart from the others'.
void MainWindow::on_browsePushButton_clicked()
{
    const QString chosen = chooseFolder(this, tr("Open Directory"), ui->PathLine->text());
    if (chosen.isEmpty())
        return;
    const QString folder = QDir::toNativeSeparators(chosen);
    ui->PathLine->setText(folder);
    AppSettings().setOutputFolder(folder);
    if (QTreeWidgetItem *current = ui->treeWidget->currentItem())
        moveJobOutput(current, folder);
}

void MainWindow::moveJobOutput(QTreeWidgetItem *job, const QString &folder)
{
    moveOutputKeptApart(ui->treeWidget, job, folder);
}

// ---- Merge and selection ----

void MainWindow::on_mergeFile_clicked()
{
    MergeGroupSettings settings;
    const NewJobProfile profile = profileRow->newJobProfile();
    settings.outputFormat = profile.outputFormat;
    settings.fallbackOutputFolder = ui->PathLine->text();
    settings.profileText = profile.profile.name;
    settings.profileIcon = QIcon(profile.profile.picture);
    createMergeGroup(ui->treeWidget, ui->treeWidget->selectedItems(), settings);
}
