/*
 * Validates and applies renames of a job's output file, moves outputs between folders, keeps the
 * header check box and the enabled states of the job controls in step with the list, and takes
 * rows out of it. Every function reads and writes a job through JobRow, whose argument list holds
 * the output path as its last entry, so a rename only changes that entry and the Output File text.
 * commitOutputName judges both the typed text and the name with the profile's extension added.
 * moveOutputKeptApart and takeOutputFolder hand the moved path to keepOutputNameApart. Removed
 * rows stay alive in a RemovedRows record until it goes.
 */
#include "joblistediting.h"

#include "batchlist.h"
#include "jobitem.h"
#include "jobrow.h"
#include "mergegroups.h"
#include "platform/outputfolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QTreeWidget>

namespace {
// The folder part of an output path with its trailing "/" (empty when it names no folder).
QString folderPrefixOf(const QString &path)
{
    // For "out/a.mp4" the last '/' is at 3, giving "out/"; with no '/' lastIndexOf is -1 and
    // left(0) gives an empty prefix.
    return path.left(path.lastIndexOf('/') + 1);
}

QString fileNameOf(const QString &path)
{
    // For "out/a.mp4" this gives "a.mp4"; a path without '/' comes back whole, since mid(0) keeps
    // everything.
    return path.mid(path.lastIndexOf('/') + 1);
}

// 'typed' as an output name: one without an extension takes that of
// 'currentName', the profile's, by which the encoder picks the output's format.
QString withExtensionOf(const QString &currentName, const QString &typed)
{
    const qsizetype currentDot = currentName.lastIndexOf('.');
    const qsizetype typedDot = typed.lastIndexOf('.');
    // A dot at position 0 or at the very end is no extension: ".mkv" and "new." both count as bare
    // names.
    const bool typedHasExtension = typedDot > 0 && typedDot < typed.size() - 1;
    if (currentDot < 0 || typedHasExtension)
        return typed;
    // With current "clip.mp4": "new" becomes "new.mp4", "new." becomes "new.mp4" (the trailing dot
    // is dropped first), and "new.avi" is kept as typed.
    return (typed.endsWith('.') ? typed.chopped(1) : typed) + currentName.mid(currentDot);
}

// Cleaning folds ".", ".." and doubled slashes, so "out//a.mp4" and "out/./a.mp4" match; relative
// and absolute forms of one file do not.
bool samePath(const QString &first, const QString &second)
{
    return QDir::cleanPath(first) == QDir::cleanPath(second);
}

bool isWrittenByAnotherJob(const QTreeWidget *list, const QTreeWidgetItem *job, const QString &path)
{
    // Only top-level rows are compared, and the job itself is skipped so that keeping its own name
    // is never a clash.
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *other = list->topLevelItem(row);
        if (other != job && samePath(JobRow::of(other).outputPath(), path))
            return true;
    }
    return false;
}

bool hasVideo(const QTreeWidgetItem *job)
{
    return JobRow::of(job).properties().hasVideo();
}

// With several rows selected only removing, clearing and merging apply, since the other controls
// work on one job.
JobControlStates severalSelected()
{
    JobControlStates states;
    states.remove = true;
    states.clear = true;
    states.merge = true;
    return states;
}

JobControlStates oneSelected(const QTreeWidgetItem *current)
{
    JobControlStates states;
    states.properties = true;
    states.remove = true;
    states.clear = true;
    const bool hasInput = !JobRow::of(current).inputPath().isEmpty();
    // Play needs an input path and edit also needs video; a group member cannot be renamed or
    // given settings on its own.
    if (current->childCount() > 0) { // a merge group: converted as a whole, not previewed or edited
        states.rename = true;
        states.settings = true;
        return states;
    }
    states.play = hasInput;
    states.edit = hasInput && hasVideo(current);
    const bool isGroupMember = current->parent() != nullptr;
    states.rename = !isGroupMember;
    states.settings = !isGroupMember;
    return states;
}
}

// The checks run in this order and the first failure is the verdict, so a name both empty and
// clashing reports Empty.
OutputNameCheck checkOutputName(const QTreeWidget *list, const QTreeWidgetItem *job, const QString &name)
{
    if (name.trimmed().isEmpty())
        return OutputNameCheck::Empty;
    if (name.contains('/'))
        return OutputNameCheck::HasSeparator;
    if (name == "." || name == "..")
        return OutputNameCheck::DotName;
    const QString newPath = folderPrefixOf(JobRow::of(job).outputPath()) + name;
    if (isWrittenByAnotherJob(list, job, newPath))
        return OutputNameCheck::UsedByAnotherJob;
    const QString input = JobRow::of(job).inputPath();
    if (!input.isEmpty() && samePath(input, newPath))
        return OutputNameCheck::IsInputFile;
    return OutputNameCheck::Accepted;
}

OutputNameCheck commitOutputName(QTreeWidget *list, QTreeWidgetItem *job)
{
    const QString outputPath = JobRow::of(job).outputPath();
    const QString currentName = fileNameOf(outputPath);
    const QString typed = job->text(JobColumn::OutputFile);
    // When this runs from itemChanged, putting the old name back below raises itemChanged again;
    // the typed text then equals the current name and that round ends here.
    if (outputPath.isEmpty() || typed == currentName)
        return OutputNameCheck::Accepted; // nothing to rename (yet)
    const QString name = withExtensionOf(currentName, typed);
    // The typed text is judged before the extension is added: "." would otherwise become ".mp4"
    // and pass.
    OutputNameCheck verdict = checkOutputName(list, job, typed);
    if (verdict == OutputNameCheck::Accepted)
        verdict = checkOutputName(list, job, name);
    if (verdict == OutputNameCheck::Accepted)
        JobRow(job).setOutputFile(folderPrefixOf(outputPath) + name);
    else
        job->setText(JobColumn::OutputFile, currentName);
    return verdict;
}

QString outputNameRefusal(OutputNameCheck verdict, const QString &typed)
{
    // QT_TRANSLATE_NOOP only marks the texts for extraction; translate() looks them up at run time
    // under the same "MainWindow" context.
    const char *why = nullptr;
    switch (verdict) {
    case OutputNameCheck::Accepted:
    case OutputNameCheck::Empty:
        // An empty name gets no message because the previous name simply returns.
        return QString();
    case OutputNameCheck::HasSeparator:
        why = QT_TRANSLATE_NOOP("MainWindow", "The name \"%1\" holds a \"/\": a converted file is written into the "
                                              "output folder and cannot lead out of it. The previous name is kept.");
        break;
    case OutputNameCheck::DotName:
        why = QT_TRANSLATE_NOOP("MainWindow", "\"%1\" is not a file name. The previous name is kept.");
        break;
    case OutputNameCheck::UsedByAnotherJob:
        why = QT_TRANSLATE_NOOP("MainWindow", "Another job already writes to \"%1\". The previous name is kept.");
        break;
    case OutputNameCheck::IsInputFile:
        why = QT_TRANSLATE_NOOP("MainWindow",
                                "\"%1\" is the job's own source file and would be written over. The previous name "
                                "is kept.");
        break;
    }
    return QCoreApplication::translate("MainWindow", why).arg(typed);
}

void moveOutputToFolder(QTreeWidgetItem *job, const QString &folder)
{
    const QString fileName = fileNameOf(JobRow::of(job).outputPath());
    // A '/' is added only when the folder lacks one; no clash with other jobs is checked here.
    JobRow(job).setOutputPath(folder.endsWith('/') ? folder + fileName : folder + '/' + fileName);
}

void moveOutputKeptApart(QTreeWidget *list, QTreeWidgetItem *job, const QString &folder)
{
    // A job without an argument list has no output to move.
    if (JobRow::of(job).outputPath().isEmpty())
        return;
    moveOutputToFolder(job, folder);
    keepOutputNameApart(list, job);
}

QString takeOutputFolder(QTreeWidget *list, const QString &folder)
{
    // Blanks are trimmed and native separators turned into '/' before cleaning, so the folder is
    // made and stored in one form.
    const QString cleaned = QDir::cleanPath(QDir::fromNativeSeparators(folder.trimmed()));
    if (!platform::makeUsableFolder(cleaned))
        return QString();
    // Only the current job is moved; a list without a current row just gets the folder made.
    if (QTreeWidgetItem *current = list->currentItem())
        moveOutputKeptApart(list, current, cleaned);
    return QDir::toNativeSeparators(cleaned);
}

void setAllJobsChecked(QTreeWidget *list, bool checked)
{
    // Group members keep their own check states.
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        JobRow(list->topLevelItem(row)).setChecked(checked);
}

CheckAllUpdate checkAllUpdate(const QTreeWidget *list, int checked)
{
    CheckAllUpdate update;
    const int rows = list->topLevelItemCount();
    const QTreeWidgetItem *current = list->currentItem();
    // With no rows or no current row the box is left as it is.
    if (rows == 0 || !current)
        return update;
    if (checked == 0) {
        update.boxState = Qt::Unchecked;
        return update;
    }
    // A group as current row leaves the box unchanged once anything is checked.
    if (current->childCount() > 0)
        return update;
    // With 3 rows and 2 checked the box shows partially checked; with 3 of 3 it shows checked.
    update.boxState = checked < rows ? Qt::PartiallyChecked : Qt::Checked;
    update.enableEditButtons = true;
    return update;
}

QStringList jobPropertyList(const QTreeWidgetItem *job)
{
    return JobRow::of(job).properties().dialogTexts();
}

JobControlStates jobControlStates(const QTreeWidget *list)
{
    if (list->topLevelItemCount() == 0)
        return JobControlStates();
    const QList<QTreeWidgetItem *> selection = list->selectedItems();
    const QTreeWidgetItem *current = list->currentItem();
    // Several selected wins even without a current row; exactly one needs a current row, and the
    // states come from the current row rather than the selected one.
    if (selection.size() > 1)
        return severalSelected();
    if (selection.size() == 1 && current)
        return oneSelected(current);
    // Nothing usable selected: only clearing the list stays possible.
    JobControlStates states;
    states.clear = true;
    return states;
}

ContextMenuStates contextMenuStates(const QTreeWidget *list, const QPoint &position, bool convertEnabled)
{
    ContextMenuStates states;
    // A filled list with no current row shows no menu; an empty list still offers adding files.
    if (list->topLevelItemCount() > 0 && !list->currentItem())
        return states;
    states.shown = true;
    states.addFiles = convertEnabled;
    const bool onRow = list->itemAt(position) != nullptr;
    states.fileInfo = onRow;
    states.remove = states.clean = states.selectAll = onRow && convertEnabled;
    return states;
}

bool RemovedRows::contains(const QTreeWidgetItem *item) const
{
    // Walking up the parents makes a member of a removed group count as removed.
    for (const QTreeWidgetItem *parent = item; parent; parent = parent->parent()) {
        for (const auto &row : rows) {
            if (row.get() == parent)
                return true;
        }
    }
    return false;
}

bool RemovedRows::containsCellWidget(const QWidget *widget) const
{
    return widget && cellWidgets.contains(widget);
}

void RemovedRows::take(QTreeWidget *list, QTreeWidgetItem *item)
{
    // The subtree is walked without recursion to collect every cell widget before the row leaves
    // the list, because itemWidget needs the row to still sit in the tree.
    QList<QTreeWidgetItem *> pending = {item};
    while (!pending.isEmpty()) {
        QTreeWidgetItem *row = pending.takeLast();
        for (int column = 0; column < list->columnCount(); ++column) {
            if (QWidget *widget = list->itemWidget(row, column)) {
                cellWidgets.append(widget);
                // removeItemWidget schedules the widget's deletion; its pointer is kept only for
                // containsCellWidget to recognise.
                list->removeItemWidget(row, column);
            }
        }
        for (int child = 0; child < row->childCount(); ++child)
            pending.append(row->child(child));
    }
    // takeChild and takeTopLevelItem give up the list's ownership, which the unique_ptr then
    // takes.
    if (QTreeWidgetItem *group = item->parent())
        rows.emplace_back(group->takeChild(group->indexOfChild(item)));
    else
        rows.emplace_back(list->takeTopLevelItem(list->indexOfTopLevelItem(item)));
}

RemovedRows takeSelectedRows(QTreeWidget *list)
{
    RemovedRows removed;
    for (QTreeWidgetItem *item : list->selectedItems()) {
        // A member whose group was taken earlier in this loop no longer belongs to the list.
        if (item->treeWidget() != list)
            continue; // went with its group already
        QTreeWidgetItem *group = item->parent();
        removed.take(list, item);
        // The member's departure can leave its group empty, which then goes as well; otherwise the
        // group's totals are recomputed for the members left.
        if (group && group->childCount() == 0)
            removed.take(list, group);
        else if (group)
            updateMergeGroupTotals(group);
    }
    return removed;
}

RemovedRows takeAllRows(QTreeWidget *list)
{
    RemovedRows removed;
    // Row 0 is taken each time because taking a row shifts the others up.
    while (list->topLevelItemCount() > 0)
        removed.take(list, list->topLevelItem(0));
    return removed;
}
