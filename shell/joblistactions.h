#pragma once
// The job list's own actions: removing, clearing, renaming, checking,
// inspecting and merging jobs, the output folder, and what a change of the
// list's selection shows around it.
#include "jobs/videoinfo.h"
#include "widgets/dialogondemand.h"

#include <QCoreApplication>
#include <QTreeWidgetItem>
#include <memory>

class BatchConversion;
class JobListFace;
class PreviewTransport;
class ProfileRow;
class ProgressRow;
class QMainWindow;
class QPoint;
class QStyledItemDelegate;
class SelectionFollowing;
class WindowMenus;

namespace Ui {
class MainWindow;
}

// The areas of the window the list's actions change.
struct JobListSurroundings {
    JobListFace &face;
    ProfileRow &profileRow;
    PreviewTransport &preview;
    BatchConversion &conversion;
    ProgressRow &progressRow;
    WindowMenus &menus;
    SelectionFollowing &selection;
};

class JobListActions {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    JobListActions(QMainWindow *window, Ui::MainWindow *form, const JobListSurroundings &surroundings);
    ~JobListActions();

    void removeSelectedJobs();
    void clearJobs();
    // The current job's Output File cell opens for typing.
    void renameCurrentJob();
    // Opens the output-name editor of the job when its Output File cell was asked for.
    void openOutputEditor(QTreeWidgetItem *item, int column);
    // Any change in the list ends an open rename.
    void endOutputEditing();
    void showContextMenu(const QPoint &position);
    void showCurrentJobProperties();
    void openOutputFolder();
    // The chosen folder (browsed, or typed into the line and confirmed by Return
    // or by leaving the line) is shown, saved, used for the jobs added from now
    // on and given to the current job, whose output name is kept apart from the others'.
    void chooseOutputFolder();
    void takeTypedOutputFolder();
    void mergeSelectedJobs();
    // The selected job's profile, parameters, output folder and preview show.
    void followSelection();
    // A change of the list's selection is followed unless it is held off.
    void followSelectionChange();
    // The properties dialog relabels itself in the saved language.
    void relabelDialog() { propertiesDialog.applyLanguage(); }

private:
    void closeOutputEditor(QTreeWidgetItem *item);
    void showOutputEditor(QTreeWidgetItem *item);
    // A name the user committed in the editor is checked and becomes the
    // file the job writes, or the previous name comes back and a warning says why.
    void takeTypedName(QTreeWidgetItem *item, const QString &typed);
    void commitTypedName(QTreeWidgetItem *item);
    void useOutputFolder(const QString &chosen);
    void showSelectedJob(QTreeWidgetItem *job);

    QMainWindow *window;
    Ui::MainWindow *ui;
    JobListSurroundings around;
    QTreeWidgetItem unlistedItem;                // what editedItem refers to before any editor opened
    QTreeWidgetItem *editedItem = &unlistedItem; // the job whose output-name editor opened last
    DialogOnDemand<videoInfo> propertiesDialog;
    std::unique_ptr<QStyledItemDelegate> outputNameDelegate; // the list's delegate of the Output File column
};
