#include "joblistactions.h"

#include "batchconversion.h"
#include "jobs/joblistediting.h"
#include "jobs/jobrow.h"
#include "jobs/mergegroups.h"
#include "joblistface.h"
#include "previewtransport.h"
#include "profilerow.h"
#include "selectionfollowing.h"
#include "progressrow.h"
#include "settings/settings.h"
#include "ui_MainWindowForm.h"
#include "widgets/desktopfolder.h"
#include "widgets/folderdialog.h"
#include "windowmenus.h"
#include "windowwarning.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTimer>
#include <functional>

namespace {
// The folder as the Destination line shows it: without a trailing "/", as
// the saved and the chosen folders are.
QString folderOf(const QString &path)
{
    return QFileInfo(path).path();
}

// The output-name editor fills its whole cell. The usual editor keeps the
// width it was first given, which is a sliver while the cell is out of view.
// A changed name the user commits in it goes to 'takeTyped', not into the
// row: the row's own changes, which the program makes, are never a rename.
class OutputNameDelegate : public QStyledItemDelegate {
public:
    using TypedNameTaker = std::function<void(const QModelIndex &, const QString &)>;
    explicit OutputNameDelegate(TypedNameTaker takeTyped)
        : takeTyped(std::move(takeTyped))
    {
    }
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        return new QLineEdit(parent);
    }
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option, const QModelIndex &) const override
    {
        editor->setGeometry(option.rect);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        const QString typed = static_cast<QLineEdit *>(editor)->text();
        if (typed != index.data().toString())
            takeTyped(index, typed);
    }

private:
    TypedNameTaker takeTyped;
};
}

JobListActions::JobListActions(QMainWindow *window, Ui::MainWindow *form, const JobListSurroundings &surroundings)
    : window(window)
    , ui(form)
    , around(surroundings)
    , outputNameDelegate(std::make_unique<OutputNameDelegate>([this](const QModelIndex &index, const QString &typed) {
        takeTypedName(ui->treeWidget->itemFromIndex(index), typed);
    }))
{
    ui->treeWidget->setItemDelegateForColumn(JobColumn::OutputFile, outputNameDelegate.get());
}

JobListActions::~JobListActions() = default;

// The view lets go of the editor's focus watch only for its own delegate, not
// for the column's: the editor, hidden as it closes, would otherwise hand its
// text to a view that no longer knows it, which warns on the console.
void JobListActions::closeOutputEditor(QTreeWidgetItem *item)
{
    if (!item || item->treeWidget() != ui->treeWidget)
        return;
    if (QWidget *editor = ui->treeWidget->itemWidget(item, JobColumn::OutputFile))
        editor->removeEventFilter(outputNameDelegate.get());
    ui->treeWidget->closePersistentEditor(item, JobColumn::OutputFile);
}

void JobListActions::removeSelectedJobs()
{
    around.conversion.holdIdlePoll();
    around.preview.stopForListChange();
    around.selection.hold();
    {
        const RemovedRows removed = takeSelectedRows(ui->treeWidget);
        if (removed.contains(editedItem))
            editedItem = nullptr;
        if (removed.containsCellWidget(around.profileRow.choosers().jobChooser()))
            around.profileRow.choosers().forgetJobChooser();
    }
    if (ui->treeWidget->topLevelItemCount() == 0)
        around.face.showWelcomePicture();
    around.selection.letGo();
    around.face.applyJobControlStates();
    around.conversion.armIdlePoll();
}

void JobListActions::clearJobs()
{
    around.preview.stopForListChange();
    around.selection.hold();
    takeAllRows(ui->treeWidget);
    editedItem = nullptr;
    around.profileRow.choosers().forgetJobChooser();
    around.selection.letGo();
    around.face.applyJobControlStates();
    around.face.showWelcomePicture();
    around.progressRow.clearStateLine();
    around.progressRow.setVisible(false);
}

void JobListActions::renameCurrentJob()
{
    myTreeWidget *list = ui->treeWidget;
    QTreeWidgetItem *current = list->currentItem();
    if (!current)
        return;
    list->setFocus();
    list->requestEdit(current, JobColumn::OutputFile);
}

void JobListActions::openOutputEditor(QTreeWidgetItem *item, int column)
{
    if (editedItem != item)
        closeOutputEditor(editedItem);
    if (column != JobColumn::OutputFile || around.conversion.isConverting())
        return;
    ui->treeWidget->openPersistentEditor(item, JobColumn::OutputFile);
    editedItem = item;
    showOutputEditor(item);
}

// The editor is typed into at once: its column is scrolled into view and the
// editor takes the keyboard focus.
void JobListActions::showOutputEditor(QTreeWidgetItem *item)
{
    QTreeWidget *list = ui->treeWidget;
    list->scrollTo(list->indexFromItem(item, JobColumn::OutputFile));
    if (QWidget *editor = list->itemWidget(item, JobColumn::OutputFile))
        editor->setFocus(Qt::OtherFocusReason);
}

void JobListActions::endOutputEditing()
{
    closeOutputEditor(editedItem);
}

// The editor is closed once the view has finished taking its text.
void JobListActions::takeTypedName(QTreeWidgetItem *item, const QString &typed)
{
    QTimer::singleShot(0, window, [this] { closeOutputEditor(editedItem); });
    const QSignalBlocker commitOnly(ui->treeWidget); // the commit's own changes end nothing more
    item->setText(JobColumn::OutputFile, typed);
    commitTypedName(item);
}

void JobListActions::commitTypedName(QTreeWidgetItem *item)
{
    const QString typed = item->text(JobColumn::OutputFile);
    const QString refusal = outputNameRefusal(commitOutputName(ui->treeWidget, item), typed);
    if (!refusal.isEmpty())
        showWarning(window, refusal);
}

void JobListActions::showContextMenu(const QPoint &position)
{
    const ContextMenuStates states =
        contextMenuStates(ui->treeWidget, position, ui->ConvertePushButton->isEnabled());
    if (!states.shown)
        return;
    const WindowMenus &menus = around.menus;
    menus.addFilesContextAction->setEnabled(states.addFiles);
    menus.deleteContextAction->setEnabled(states.remove);
    menus.cleanContextAction->setEnabled(states.clean);
    menus.selectAllContextAction->setEnabled(states.selectAll);
    menus.fileInfoContextAction->setEnabled(states.fileInfo);

    QMenu menu(window);
    for (QAction *entry : menus.contextMenuEntries()) {
        if (entry)
            menu.addAction(entry);
        else
            menu.addSeparator();
    }
    menu.exec(ui->treeWidget->viewport()->mapToGlobal(position));
}

void JobListActions::showCurrentJobProperties()
{
    const QTreeWidgetItem *current = ui->treeWidget->currentItem();
    if (!current)
        return;
    propertiesDialog->showJobProperties(jobPropertyList(current));
    propertiesDialog->showFailureReason(JobRow::of(current).failureReason());
    propertiesDialog->exec();
}

void JobListActions::openOutputFolder()
{
    openFolderInFileManager(ui->PathLine->text());
}

void JobListActions::chooseOutputFolder()
{
    const QString chosen = chooseFolder(window, tr("Open Directory"), ui->PathLine->text());
    if (!chosen.isEmpty())
        useOutputFolder(chosen);
}

void JobListActions::takeTypedOutputFolder()
{
    if (!ui->PathLine->isModified())
        return;
    ui->PathLine->setModified(false);
    useOutputFolder(ui->PathLine->text());
}

// One that cannot take files is told, and the line shows the folder in use again.
void JobListActions::useOutputFolder(const QString &chosen)
{
    const QString folder = takeOutputFolder(ui->treeWidget, chosen);
    if (folder.isEmpty()) {
        const QTreeWidgetItem *current = ui->treeWidget->currentItem();
        ui->PathLine->setText(current ? folderOf(JobRow::of(current).outputPath()) : AppSettings().outputFolder());
        showWarning(window, tr("The folder \"%1\" cannot take the converted files. Choose a folder that exists or "
                               "can be created, and in which files can be written.")
                                .arg(chosen));
        return;
    }
    ui->PathLine->setText(folder);
    AppSettings().setOutputFolder(folder);
}

void JobListActions::mergeSelectedJobs()
{
    createMergeGroup(ui->treeWidget, ui->treeWidget->selectedItems(), ui->PathLine->text());
}

void JobListActions::followSelectionChange()
{
    if (!around.selection.isHeld())
        followSelection();
}

void JobListActions::followSelection()
{
    QTreeWidgetItem *current = ui->treeWidget->currentItem();
    if (!around.preview.isPreviewing(current))
        around.preview.stopForListChange();
    around.selection.hold();
    around.profileRow.choosers().removeJobChooser();
    around.face.applyJobControlStates();
    if (current && ui->treeWidget->selectedItems().size() == 1)
        showSelectedJob(current);
    around.selection.letGo();
}

void JobListActions::showSelectedJob(QTreeWidgetItem *job)
{
    around.profileRow.showJob(job);
    ui->treeWidget->setFocus(Qt::OtherFocusReason);
    ui->PathLine->setText(folderOf(JobRow::of(job).outputPath()));
    around.profileRow.updateParameterLabels();
    around.preview.showSelectedJob(JobRow::of(job).inputPath());
}
