#pragma once
// What the job list's surroundings show: the check-all box in its header, the
// enabled states of the job, edit and conversion controls, the welcome picture
// that stands in for an empty list.
#include <QCoreApplication>
#include <QList>
#include <QTimer>
#include <functional>

class CheckedJobTally;
class QCheckBox;
class QLabel;
class QObject;
class QSlider;
class QTreeWidget;
class QWidget;
class SelectedJobControls;
class WindowMenus;

// The widgets around the job list in the window's form.
struct JobListFaceWidgets {
    QTreeWidget *jobList = nullptr;
    // Usable while jobs are checked; the preview's position goes back to 0 when they are not.
    QList<QWidget *> convertControls;
    QSlider *previewPosition = nullptr;
    QWidget *properties = nullptr;
    QWidget *rename = nullptr;
    QWidget *remove = nullptr;
    QWidget *clear = nullptr;
    QWidget *play = nullptr;
    QWidget *merge = nullptr;
    QWidget *settings = nullptr;
    QList<QWidget *> editButtons;  // crop, trim, effect
    QList<QLabel *> infoLabels;    // the current job's output properties
    QWidget *welcomePicture = nullptr;
    QList<QWidget *> welcomeHints; // shown with the welcome picture
    QWidget *movieArea = nullptr;  // of the preview
};

class JobListFace {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    // 'window' is the context of its connections; 'converting' tells whether a batch runs.
    JobListFace(QObject *window, const JobListFaceWidgets &widgets, WindowMenus &menus,
                std::function<bool()> converting);

    void setConvertControlsEnabled(bool on);
    void setJobActionsEnabled(bool on);
    void setMergeEnabled(bool on);
    void setEditControlsEnabled(bool on);
    // Every job control as the list's selection and current row allow.
    void applyJobControlStates();
    // The conversion controls, the info labels and the welcome picture for
    // 'listed' jobs of which 'checked' are checked.
    void showListState(int listed, int checked);
    // The header box for 'listed' jobs of which 'checked' are checked.
    void showCheckAllState(int listed, int checked);
    void uncheckAllBox();
    // Between batches: the header box and the list state for 'listed' jobs and the checked ones among them.
    void showIdleListState(int listed);
    int checkedJobs() const;

    // Jobs were added: the job actions come on unless they are on already, and the list shows.
    void showAddedJobs();
    // The welcome picture and its hints take the list's place while it is empty.
    void showJobList();
    void showWelcomePicture();
    void setWelcomePictureVisible(bool visible);

    // Rows are edited only through the Output File editor. Jobs can be
    // dragged, and merge groups take the jobs dropped on them.
    void resetListView();

    // The list's header and the jobs' states in the current language, and
    // the welcome picture of 'language' (the English one without a chosen language).
    void relabel(int language);

private:
    // Every job's box is checked, as the context menu's "Select All" asks.
    void checkAllJobs();
    // Keeps the header box in line with the rows; the edit buttons and Advance
    // come back on only where the current job can be edited or set (not for an
    // audio-only job or a selection of several).
    void followCheckBoxes();
    void fitHeader();

    QObject *window;
    JobListFaceWidgets widgets;
    WindowMenus &menus;
    std::function<bool()> converting;
    QCheckBox *checkAllBox = nullptr;
    CheckedJobTally *checkedJobTally = nullptr;   // what the idle polls count, kept between changes of the list
    SelectedJobControls *selectedJobControls = nullptr; // what the polls enable, kept between changes of the list
    QTimer checkAllTimer;
};
