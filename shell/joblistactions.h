#pragma once
// The job list's own actions: removing, clearing, renaming, inspecting and
// merging jobs, the output folder, and following a change of
// the list's selection. What they change around the list they tell through
// their signals.
#include "jobs/videoinfo.h"
#include "widgets/dialogondemand.h"

#include <QObject>
#include <QTreeWidgetItem>
#include <functional>

class QAction;
class QLineEdit;
class QMainWindow;
class QPoint;
class QPushButton;
class QStyledItemDelegate;
class RemovedRows;
class SelectionFollowing;
class myTreeWidget;

// The entries of the job list's context menu.
struct JobListContextMenu {
    QAction *addFiles = nullptr;
    QAction *remove = nullptr;
    QAction *clean = nullptr;
    QAction *selectAll = nullptr;
    QAction *fileInfo = nullptr;
};

// The File and Edit menus' entries that act on the listed jobs.
struct JobListMenuEntries {
    QAction *properties = nullptr;
    QAction *merge = nullptr;
    QAction *remove = nullptr;
    QAction *clearAll = nullptr;
};

// The list's actions' widgets in the window's form.
struct JobListActionsWidgets {
    myTreeWidget *jobList = nullptr;
    QLineEdit *outputFolder = nullptr; // the Destination line
    const QWidget *convert = nullptr;  // whether it is usable decides the context menu's entries
    // The list buttons, fitted to their texts.
    QPushButton *merge = nullptr;
    QPushButton *rename = nullptr;
    QPushButton *remove = nullptr;
    QPushButton *clear = nullptr;
    QPushButton *properties = nullptr;
    QPushButton *openOutputFolder = nullptr;   // beside the Destination line
    QPushButton *chooseOutputFolder = nullptr;
    JobListContextMenu contextMenu;
    JobListMenuEntries menuEntries;
};

class JobListActions : public QObject {
    Q_OBJECT
public:
    // 'jobChooser' gives the profile chooser in the selected job's row, when
    // there is one; 'converting' tells whether a batch runs. The selection's
    // following is held while the list changes under it.
    JobListActions(QMainWindow *window, const JobListActionsWidgets &widgets, SelectionFollowing &selection,
                   std::function<const QWidget *()> jobChooser, std::function<bool()> converting);
    ~JobListActions() override;

    // The selected job's profile, parameters, output folder and preview show.
    void followSelection();
    // The list buttons fit their texts in the current language, and the
    // properties dialog relabels itself in the saved one.
    void relabel();

signals:
    // Removing the selected jobs: the idle poll rests and the preview goes.
    void aboutToRemove();
    // They are gone; 'listEmpty' when no job is left.
    void removed(bool listEmpty);
    // Clearing the list: the preview goes.
    void aboutToClear();
    void cleared();
    // The chooser in the selected job's row went with its row.
    void jobChooserGone();
    // The selection changed to 'current' (null when there is none): a
    // preview of another job goes, and so does the previous job's chooser.
    void selectionChanging(QTreeWidgetItem *current);
    // The one selected job shows its profile, parameters and preview.
    void selectedJobShowing(QTreeWidgetItem *job);

private:
    void connectButtons();
    void connectList();
    void connectMenuEntries();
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
    // A change of the list's selection is followed unless it is held off.
    void followSelectionChange();
    void closeOutputEditor(QTreeWidgetItem *item);
    void showOutputEditor(QTreeWidgetItem *item);
    // A name the user committed in the editor is checked and becomes the
    // file the job writes, or the previous name comes back and a warning says why.
    void takeTypedName(QTreeWidgetItem *item, const QString &typed);
    void commitTypedName(QTreeWidgetItem *item);
    void useOutputFolder(const QString &chosen);
    void showSelectedJob(QTreeWidgetItem *job);
    void fitListButtons();
    void forgetRemovedRows(const RemovedRows &removed);

    QMainWindow *window;
    JobListActionsWidgets widgets;
    SelectionFollowing &selection;
    std::function<const QWidget *()> jobChooser;
    std::function<bool()> converting;
    QTreeWidgetItem unlistedItem;                // what editedItem refers to before any editor opened
    QTreeWidgetItem *editedItem = &unlistedItem; // the job whose output-name editor opened last
    DialogOnDemand<videoInfo> propertiesDialog;
    QStyledItemDelegate *outputNameDelegate; // the list's delegate of the Output File column, owned by the list
};
