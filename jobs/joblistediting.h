#pragma once
// Editing the job list without the main window: renaming a job's output file,
// checking jobs, removing rows, and which job controls the list state allows.
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

// ---- Output file name ----

enum class OutputNameCheck {
    Accepted,
    Empty,            // nothing but blanks
    HasSeparator,     // contains "/"
    DotName,          // "." or ".."
    UsedByAnotherJob, // another listed job already writes to that path
    IsInputFile,      // the job would write over its own input
};

// Judges 'name' as the new output file name of 'job' (its output folder stays).
OutputNameCheck checkOutputName(const QTreeWidget *list, const QTreeWidgetItem *job, const QString &name);

// Takes the text of the job's Output File cell as its new output file name: an
// accepted name replaces the file name of the job's output path (the last
// argument), with the current extension (the profile's) added when it has
// none; a refused one puts the current file name back into the cell.
// A job without an argument list yet is left alone. Connect to the list's
// itemChanged for the Output File column.
OutputNameCheck commitOutputName(QTreeWidget *list, QTreeWidgetItem *job);

// Why 'typed' was refused as an output file name, in the user's language, for
// the user to read; empty for an accepted name and for an empty one (the
// previous name simply comes back).
QString outputNameRefusal(OutputNameCheck verdict, const QString &typed);

// Moves the job's output into 'folder', keeping its file name.
void moveOutputToFolder(QTreeWidgetItem *job, const QString &folder);

// Moves the job's output into 'folder'; when another listed job writes to that
// path or it is the job's own input, the name takes a number (see
// uniqueOutputFileName). A job without an argument list yet is left alone.
void moveOutputKeptApart(QTreeWidget *list, QTreeWidgetItem *job, const QString &folder);

// A folder chosen for converted files, typed or browsed to: made ready (a
// missing one is made) and the current job's output moved into it. Returns
// the folder as shown and stored (native separators, no trailing blanks);
// empty, with no job changed, when it cannot take files.
QString takeOutputFolder(QTreeWidget *list, const QString &folder);

// ---- Check boxes ----

// Checks or unchecks every top-level row; children are left alone.
void setAllJobsChecked(QTreeWidget *list, bool checked);

// What the periodic poll of the header check box does, for a list of which
// 'checkedJobs' top-level rows are checked.
struct CheckAllUpdate {
    std::optional<Qt::CheckState> boxState; // no value: leave the box as it is
    bool enableEditButtons = false;         // enable the three edit buttons
};
CheckAllUpdate checkAllUpdate(const QTreeWidget *list, int checkedJobs);

// ---- Properties ----

// Texts of the job's properties from source suffix to output audio bitrate
// (17 texts, an absent one empty), as the properties dialog takes them.
QStringList jobPropertyList(const QTreeWidgetItem *job);

// ---- Enabled states ----

// The job controls' enabled states for the list's selection and current row.
struct JobControlStates {
    bool properties = false; // propertiesAction, pushButtonProperties
    bool edit = false;       // editVideo, editVideo_Trim, editVideo_Effect, trimAction, effectAction, cropAction
    bool rename = false;     // pushButtonRename
    bool remove = false;     // pushButtonRemove, removeAction
    bool clear = false;      // pushButtonClear, clearAllAction
    bool play = false;       // PlayButton
    bool merge = false;      // mergeFile, mergeAction
    bool settings = false;   // SettingButton
};
JobControlStates jobControlStates(const QTreeWidget *list);

// The list's context menu at 'position' (viewport coordinates).
struct ContextMenuStates {
    bool shown = false;
    bool addFiles = false;
    bool remove = false;
    bool clean = false;
    bool selectAll = false;
    bool fileInfo = false;
};
ContextMenuStates contextMenuStates(const QTreeWidget *list, const QPoint &position, bool convertEnabled);

// ---- Removing rows ----

// Rows taken out of the list, deleted with this record. Lets the caller drop
// its pointers to them before they go.
class RemovedRows {
public:
    // True for a removed row and for any row inside a removed group.
    bool contains(const QTreeWidgetItem *item) const;
    // True for a widget that sat in a cell of a removed row (already scheduled for deletion).
    bool containsCellWidget(const QWidget *widget) const;
    int rowCount() const { return int(rows.size()); }

private:
    friend RemovedRows takeSelectedRows(QTreeWidget *list);
    friend RemovedRows takeAllRows(QTreeWidget *list);
    void take(QTreeWidget *list, QTreeWidgetItem *item);

    std::vector<std::unique_ptr<QTreeWidgetItem>> rows;
    QList<const QWidget *> cellWidgets;
};

// Takes the selected rows out: a member leaves its group, and a group left
// without members goes too; a group goes with its members.
RemovedRows takeSelectedRows(QTreeWidget *list);
// Takes every row out.
RemovedRows takeAllRows(QTreeWidget *list);
