// The job list: removing, clearing, renaming, checking, inspecting and merging
// jobs, the output folder, and the controls that follow the list's state.
#include "shell/mainwindow.h"

#include "jobs/checkedjobtally.h"
#include "jobs/selectedjobcontrols.h"
#include "jobs/joblistediting.h"
#include "jobs/jobrow.h"
#include "player/mainpreview.h"
#include "jobs/mergegroups.h"
#include "jobs/quietsetters.h"
#include "widgets/desktopfolder.h"
#include "widgets/folderdialog.h"
#include "settings/settings.h"
#include "ui_MainWindowForm.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QMenu>
#include <QSignalBlocker>
#include <QTimer>

namespace {
constexpr int idleCheckDelayMs = 100;
constexpr Qt::ItemFlags jobRowFlags =
    Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled;
constexpr Qt::ItemFlags groupRowFlags = jobRowFlags | Qt::ItemIsDropEnabled;

void setAllEnabled(bool on, std::initializer_list<QWidget *> widgets, std::initializer_list<QAction *> actions = {})
{
    for (QWidget *widget : widgets)
        widget->setEnabled(on);
    for (QAction *action : actions)
        action->setEnabled(on);
}
}

void MainWindow::setConvertControlsEnabled(bool on)
{
    setAllEnabled(on, {ui->ConvertePushButton, ui->ProfileDetails, ui->ProfileDevice, ui->groupBox, ui->groupBox_2,
                       ui->label_12, ui->progressAll, ui->PathLine, ui->label_13, ui->PauseButton,
                       ui->horizontalSlider});
    if (!on)
        ui->horizontalSlider->setValue(0);
}

void MainWindow::setJobActionsEnabled(bool on)
{
    setAllEnabled(on, {ui->pushButtonProperties, ui->pushButtonRename, ui->pushButtonRemove, ui->pushButtonClear,
                       ui->PlayButton},
                  {propertiesAction, trimAction, effectAction, cropAction, clearAllAction, removeAction});
}

void MainWindow::setMergeEnabled(bool on)
{
    ui->mergeFile->setEnabled(on);
    mergeAction->setEnabled(on);
}

// The context menu's entries run the same slots as the buttons and menus.
void MainWindow::connectJobListEditing()
{
    connect(addFilesContextAction, &QAction::triggered, this, &MainWindow::on_AddFile_clicked);
    connect(deleteContextAction, &QAction::triggered, this, &MainWindow::on_pushButtonRemove_clicked);
    connect(cleanContextAction, &QAction::triggered, this, &MainWindow::on_pushButtonClear_clicked);
    connect(selectAllContextAction, &QAction::triggered, this, &MainWindow::menuSelectAll);
    connect(fileInfoContextAction, &QAction::triggered, this, &MainWindow::fileInfo);
}

void MainWindow::setEditControlsEnabled(bool on)
{
    setAllEnabled(on, {ui->editVideo, ui->editVideo_Trim, ui->editVideo_Effect}, {trimAction, effectAction, cropAction});
}

void MainWindow::applyJobControlStates()
{
    const JobControlStates states = jobControlStates(ui->treeWidget);
    setAllEnabled(states.properties, {ui->pushButtonProperties}, {propertiesAction});
    setEditControlsEnabled(states.edit);
    setAllEnabled(states.rename, {ui->pushButtonRename});
    setAllEnabled(states.remove, {ui->pushButtonRemove}, {removeAction});
    setAllEnabled(states.clear, {ui->pushButtonClear}, {clearAllAction});
    setAllEnabled(states.play, {ui->PlayButton});
    setMergeEnabled(states.merge);
    setAllEnabled(states.settings, {ui->SettingButton});
}

// Rows are edited only through the Output File editor. Jobs can be dragged, and
// merge groups take the jobs dropped on them.
void MainWindow::resetListView()
{
    QTreeWidget *list = ui->treeWidget;
    list->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                          | QAbstractItemView::AnyKeyPressed);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setAlternatingRowColors(true);
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = list->topLevelItem(row);
        item->setFlags(item->childCount() > 0 ? groupRowFlags : jobRowFlags);
    }
}

// The selection handler is connected by name; these two take it off while the
// list's selection is changed in bulk, and put it back exactly once.
void MainWindow::disconnectSelectionHandler()
{
    disconnect(ui->treeWidget, SIGNAL(itemSelectionChanged()), this, SLOT(on_treeWidget_itemSelectionChanged()));
}

void MainWindow::reconnectSelectionHandler()
{
    connect(ui->treeWidget, SIGNAL(itemSelectionChanged()), this, SLOT(on_treeWidget_itemSelectionChanged()),
            Qt::UniqueConnection);
}

// The welcome picture and its hints take the list's place while it is empty.
void MainWindow::showJobList()
{
    setWelcomePictureVisible(false);
    ui->treeWidget->show();
}

void MainWindow::showWelcomePicture()
{
    ui->MovieWidget->setEnabled(false);
    ui->treeWidget->hide();
    setWelcomePictureVisible(true);
}

void MainWindow::setWelcomePictureVisible(bool visible)
{
    for (QWidget *widget : {static_cast<QWidget *>(ui->frameBackPic), static_cast<QWidget *>(ui->label_26),
                            static_cast<QWidget *>(ui->label_27), static_cast<QWidget *>(ui->label_28)})
        widget->setVisible(visible);
}

void MainWindow::stopPreviewForListChange()
{
    mainPreview->tearDown();
    previewedJob = nullptr;
}

void MainWindow::closeOutputEditor(QTreeWidgetItem *item)
{
    if (item && item->treeWidget() == ui->treeWidget)
        ui->treeWidget->closePersistentEditor(item, JobColumn::OutputFile);
}

// ---- Removing and clearing ----

void MainWindow::removeSelectedJobs()
{
    idleCheckTimer.stop();
    stopPreviewForListChange();
    disconnectSelectionHandler();
    {
        const RemovedRows removed = takeSelectedRows(ui->treeWidget);
        if (removed.contains(editedItem))
            editedItem = nullptr;
        if (removed.containsCellWidget(jobProfileComboBox))
            jobProfileComboBox = nullptr;
    }
    if (ui->treeWidget->topLevelItemCount() == 0)
        showWelcomePicture();
    reconnectSelectionHandler();
    applyJobControlStates();
    idleCheckTimer.start(idleCheckDelayMs);
}

void MainWindow::on_pushButtonRemove_clicked()
{
    removeSelectedJobs();
}

void MainWindow::on_pushButtonClear_clicked()
{
    stopPreviewForListChange();
    disconnectSelectionHandler();
    takeAllRows(ui->treeWidget);
    editedItem = nullptr;
    jobProfileComboBox = nullptr;
    reconnectSelectionHandler();
    applyJobControlStates();
    showWelcomePicture();
    ui->labelShowState->clear();
    setStatusRowVisible(false);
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

void MainWindow::changeTreeChecked(bool checked)
{
    setAllJobsChecked(ui->treeWidget, checked);
}

void MainWindow::menuSelectAll()
{
    setAllJobsChecked(ui->treeWidget, true);
}

// Keeps the header box in line with the rows. The edit buttons and Advance
// come back on only where the current job can be edited or set (not for an
// audio-only job or a selection of several).
void MainWindow::checkBoxAll_timer()
{
    const CheckAllUpdate update = checkAllUpdate(ui->treeWidget, checkedJobs->checkedJobs());
    if (update.boxState)
        setCheckStateWhenDifferent(checkAllBox, *update.boxState);
    if (!update.enableEditButtons || isConverting())
        return;
    const JobControlStates states = selectedJobControls->states();
    if (states.edit)
        setAllEnabled(true, {ui->editVideo, ui->editVideo_Trim, ui->editVideo_Effect});
    if (states.settings)
        setAllEnabled(true, {ui->SettingButton});
}

// ---- Context menu and properties ----

void MainWindow::on_treeWidget_customContextMenuRequested(QPoint pos)
{
    const ContextMenuStates states = contextMenuStates(ui->treeWidget, pos, ui->ConvertePushButton->isEnabled());
    if (!states.shown)
        return;
    addFilesContextAction->setEnabled(states.addFiles);
    deleteContextAction->setEnabled(states.remove);
    cleanContextAction->setEnabled(states.clean);
    selectAllContextAction->setEnabled(states.selectAll);
    fileInfoContextAction->setEnabled(states.fileInfo);

    QMenu menu(this);
    menu.addActions({addFilesContextAction, deleteContextAction, cleanContextAction});
    menu.addSeparator();
    menu.addAction(selectAllContextAction);
    menu.addSeparator();
    menu.addAction(fileInfoContextAction);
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

void MainWindow::on_browsePushButton_clicked()
{
    const QString chosen = chooseFolder(this, tr("Open Directory"), ui->PathLine->text());
    if (!chosen.isEmpty())
        useOutputFolder(chosen);
}

// A folder typed into the line counts once confirmed, by Return or by leaving the line.
void MainWindow::on_PathLine_editingFinished()
{
    if (!ui->PathLine->isModified())
        return;
    ui->PathLine->setModified(false);
    useOutputFolder(ui->PathLine->text());
}

// The chosen folder is shown, saved, used for the jobs added from now on and
// given to the current job, whose output name is kept apart from the others'.
// One that cannot take files is told, and the line shows the folder in use again.
void MainWindow::useOutputFolder(const QString &chosen)
{
    const QString folder = takeOutputFolder(ui->treeWidget, chosen);
    if (folder.isEmpty()) {
        const QTreeWidgetItem *current = ui->treeWidget->currentItem();
        ui->PathLine->setText(current ? QFileInfo(JobRow::of(current).outputPath()).path() : AppSettings().outputFolder());
        showWarning(tr("The folder \"%1\" cannot take the converted files. Choose a folder that exists or can be "
                       "created, and in which files can be written.")
                        .arg(chosen));
        return;
    }
    ui->PathLine->setText(folder);
    AppSettings().setOutputFolder(folder);
}

// ---- Merge and selection ----

void MainWindow::on_mergeFile_clicked()
{
    MergeGroupSettings settings;
    const NewJobProfile profile = newJobProfile();
    settings.outputFormat = profile.outputFormat;
    settings.fallbackOutputFolder = ui->PathLine->text();
    settings.profileText = profile.profile.name;
    settings.profileIcon = QIcon(profile.profile.picture);
    createMergeGroup(ui->treeWidget, ui->treeWidget->selectedItems(), settings);
}
