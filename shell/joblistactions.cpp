#include "joblistactions.h"

#include "jobs/joblistediting.h"
#include "jobs/jobrow.h"
#include "jobs/mergegroups.h"
#include "jobs/mytreewidget.h"
#include "selectionfollowing.h"
#include "settings/settings.h"
#include "widgets/desktopfolder.h"
#include "widgets/folderdialog.h"
#include "windowwarning.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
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
    OutputNameDelegate(TypedNameTaker takeTyped, QObject *parent)
        : QStyledItemDelegate(parent)
        , takeTyped(std::move(takeTyped))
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

JobListActions::JobListActions(QMainWindow *window, const JobListActionsWidgets &widgets,
                               SelectionFollowing &selection, std::function<const QWidget *()> jobChooser,
                               std::function<bool()> converting)
    : window(window)
    , widgets(widgets)
    , selection(selection)
    , jobChooser(std::move(jobChooser))
    , converting(std::move(converting))
    // The list keeps its delegate as long as it lives, which in a closing
    // window is longer than these actions: a name typed then goes nowhere.
    , outputNameDelegate(new OutputNameDelegate(
          [self = QPointer<JobListActions>(this)](const QModelIndex &index, const QString &typed) {
              if (self)
                  self->takeTypedName(self->widgets.jobList->itemFromIndex(index), typed);
          },
          widgets.jobList))
{
    this->widgets.jobList->setItemDelegateForColumn(JobColumn::OutputFile, outputNameDelegate);
    fitListButtons();
    connectButtons();
    connectList();
    connectMenuEntries();
}

JobListActions::~JobListActions() = default;

void JobListActions::connectButtons()
{
    connect(widgets.merge, &QPushButton::clicked, this, &JobListActions::mergeSelectedJobs);
    connect(widgets.rename, &QPushButton::clicked, this, &JobListActions::renameCurrentJob);
    connect(widgets.remove, &QPushButton::clicked, this, &JobListActions::removeSelectedJobs);
    connect(widgets.clear, &QPushButton::clicked, this, &JobListActions::clearJobs);
    connect(widgets.properties, &QPushButton::clicked, this, &JobListActions::showCurrentJobProperties);
    connect(widgets.openOutputFolder, &QPushButton::clicked, this, &JobListActions::openOutputFolder);
    connect(widgets.chooseOutputFolder, &QPushButton::clicked, this, &JobListActions::chooseOutputFolder);
    connect(widgets.outputFolder, &QLineEdit::editingFinished, this, &JobListActions::takeTypedOutputFolder);
}

void JobListActions::connectList()
{
    myTreeWidget *list = widgets.jobList;
    connect(list, &QTreeWidget::itemSelectionChanged, this, &JobListActions::followSelectionChange);
    connect(list, &QTreeWidget::customContextMenuRequested, this, &JobListActions::showContextMenu);
    connect(list, &QTreeWidget::itemDoubleClicked, this, &JobListActions::openOutputEditor);
    connect(list, &QTreeWidget::itemChanged, this, &JobListActions::endOutputEditing);
}

// The context menu's entries that add files or check every job belong to the
// adding and to the list's face.
void JobListActions::connectMenuEntries()
{
    const JobListMenuEntries &menus = widgets.menuEntries;
    const JobListContextMenu &context = widgets.contextMenu;
    for (QAction *entry : {menus.properties, context.fileInfo})
        connect(entry, &QAction::triggered, this, &JobListActions::showCurrentJobProperties);
    for (QAction *entry : {menus.remove, context.remove})
        connect(entry, &QAction::triggered, this, &JobListActions::removeSelectedJobs);
    for (QAction *entry : {menus.clearAll, context.clean})
        connect(entry, &QAction::triggered, this, &JobListActions::clearJobs);
    connect(menus.merge, &QAction::triggered, this, &JobListActions::mergeSelectedJobs);
}

// The view lets go of the editor's focus watch only for its own delegate, not
// for the column's: the editor, hidden as it closes, would otherwise hand its
// text to a view that no longer knows it, which warns on the console.
void JobListActions::closeOutputEditor(QTreeWidgetItem *item)
{
    if (!item || item->treeWidget() != widgets.jobList)
        return;
    if (QWidget *editor = widgets.jobList->itemWidget(item, JobColumn::OutputFile))
        editor->removeEventFilter(outputNameDelegate);
    widgets.jobList->closePersistentEditor(item, JobColumn::OutputFile);
}

void JobListActions::removeSelectedJobs()
{
    emit aboutToRemove();
    selection.hold();
    forgetRemovedRows(takeSelectedRows(widgets.jobList));
    selection.letGo();
    emit removed(widgets.jobList->topLevelItemCount() == 0);
}

void JobListActions::forgetRemovedRows(const RemovedRows &removed)
{
    if (removed.contains(editedItem))
        editedItem = nullptr;
    if (removed.containsCellWidget(jobChooser()))
        emit jobChooserGone();
}

void JobListActions::clearJobs()
{
    emit aboutToClear();
    selection.hold();
    takeAllRows(widgets.jobList);
    editedItem = nullptr;
    emit jobChooserGone();
    selection.letGo();
    emit cleared();
}

void JobListActions::renameCurrentJob()
{
    myTreeWidget *list = widgets.jobList;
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
    if (column != JobColumn::OutputFile || converting())
        return;
    widgets.jobList->openPersistentEditor(item, JobColumn::OutputFile);
    editedItem = item;
    showOutputEditor(item);
}

// The editor is typed into at once: its column is scrolled into view and the
// editor takes the keyboard focus.
void JobListActions::showOutputEditor(QTreeWidgetItem *item)
{
    QTreeWidget *list = widgets.jobList;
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
    const QSignalBlocker commitOnly(widgets.jobList); // the commit's own changes end nothing more
    item->setText(JobColumn::OutputFile, typed);
    commitTypedName(item);
}

void JobListActions::commitTypedName(QTreeWidgetItem *item)
{
    const QString typed = item->text(JobColumn::OutputFile);
    const QString refusal = outputNameRefusal(commitOutputName(widgets.jobList, item), typed);
    if (!refusal.isEmpty())
        showWarning(window, refusal);
}

void JobListActions::showContextMenu(const QPoint &position)
{
    const ContextMenuStates states =
        contextMenuStates(widgets.jobList, position, widgets.convert->isEnabled());
    if (!states.shown)
        return;
    const JobListContextMenu &entries = widgets.contextMenu;
    entries.addFiles->setEnabled(states.addFiles);
    entries.remove->setEnabled(states.remove);
    entries.clean->setEnabled(states.clean);
    entries.selectAll->setEnabled(states.selectAll);
    entries.fileInfo->setEnabled(states.fileInfo);

    QMenu menu(window);
    menu.addActions({entries.addFiles, entries.remove, entries.clean});
    menu.addSeparator();
    menu.addAction(entries.selectAll);
    menu.addSeparator();
    menu.addAction(entries.fileInfo);
    menu.exec(widgets.jobList->viewport()->mapToGlobal(position));
}

void JobListActions::showCurrentJobProperties()
{
    const QTreeWidgetItem *current = widgets.jobList->currentItem();
    if (!current)
        return;
    propertiesDialog->showJobProperties(jobPropertyList(current));
    propertiesDialog->showFailureReason(JobRow::of(current).failureReason());
    propertiesDialog->exec();
}

void JobListActions::openOutputFolder()
{
    openFolderInFileManager(widgets.outputFolder->text());
}

void JobListActions::chooseOutputFolder()
{
    const QString chosen =
        chooseFolder(window, QCoreApplication::translate("MainWindow", "Open Directory"), widgets.outputFolder->text());
    if (!chosen.isEmpty())
        useOutputFolder(chosen);
}

void JobListActions::takeTypedOutputFolder()
{
    if (!widgets.outputFolder->isModified())
        return;
    widgets.outputFolder->setModified(false);
    useOutputFolder(widgets.outputFolder->text());
}

// One that cannot take files is told, and the line shows the folder in use again.
void JobListActions::useOutputFolder(const QString &chosen)
{
    const QString folder = takeOutputFolder(widgets.jobList, chosen);
    if (folder.isEmpty()) {
        const QTreeWidgetItem *current = widgets.jobList->currentItem();
        widgets.outputFolder->setText(current ? folderOf(JobRow::of(current).outputPath()) : AppSettings().outputFolder());
        showWarning(window, QCoreApplication::translate("MainWindow",
                                                        "The folder \"%1\" cannot take the converted files. Choose a "
                                                        "folder that exists or can be created, and in which files "
                                                        "can be written.")
                                .arg(chosen));
        return;
    }
    widgets.outputFolder->setText(folder);
    AppSettings().setOutputFolder(folder);
}

void JobListActions::mergeSelectedJobs()
{
    createMergeGroup(widgets.jobList, widgets.jobList->selectedItems(), widgets.outputFolder->text());
}

void JobListActions::followSelectionChange()
{
    if (!selection.isHeld())
        followSelection();
}

void JobListActions::followSelection()
{
    QTreeWidgetItem *current = widgets.jobList->currentItem();
    selection.hold();
    emit selectionChanging(current);
    if (current && widgets.jobList->selectedItems().size() == 1)
        showSelectedJob(current);
    selection.letGo();
}

void JobListActions::showSelectedJob(QTreeWidgetItem *job)
{
    emit selectedJobShowing(job);
    widgets.jobList->setFocus(Qt::OtherFocusReason);
    widgets.outputFolder->setText(folderOf(JobRow::of(job).outputPath()));
}

void JobListActions::relabel()
{
    fitListButtons();
    propertiesDialog.applyLanguage();
}

// The list buttons take the width of their text plus room for their icon.
void JobListActions::fitListButtons()
{
    const QFontMetrics metrics(QApplication::font());
    const struct {
        QPushButton *button;
        int margin;
    } buttons[] = {
        {widgets.merge, 36}, {widgets.rename, 36}, {widgets.remove, 36}, {widgets.clear, 30}, {widgets.properties, 30},
    };
    for (const auto &entry : buttons)
        entry.button->setFixedWidth(metrics.horizontalAdvance(entry.button->text()) + entry.margin);
}
