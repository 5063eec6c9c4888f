#pragma once
// What the job list's surroundings show: the check-all box in its header, the
// enabled states of the job, edit and conversion controls, the welcome picture
// that stands in for an empty list.
#include <QTimer>
#include <functional>

class CheckedJobTally;
class QCheckBox;
class QObject;
class SelectedJobControls;
class WindowMenus;

namespace Ui {
class MainWindow;
}

class JobListFace {
public:
    // 'window' is the context of its connections; 'converting' tells whether a batch runs.
    JobListFace(QObject *window, Ui::MainWindow *form, WindowMenus &menus, std::function<bool()> converting);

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
    int checkedJobs() const;
    // Keeps the header box in line with the rows; the edit buttons and Advance
    // come back on only where the current job can be edited or set (not for an
    // audio-only job or a selection of several).
    void followCheckBoxes();

    // The welcome picture and its hints take the list's place while it is empty.
    void showJobList();
    void showWelcomePicture();
    void setWelcomePictureVisible(bool visible);

    // Rows are edited only through the Output File editor. Jobs can be
    // dragged, and merge groups take the jobs dropped on them.
    void resetListView();

private:
    QObject *window;
    Ui::MainWindow *ui;
    WindowMenus &menus;
    std::function<bool()> converting;
    QCheckBox *checkAllBox = nullptr;
    CheckedJobTally *checkedJobTally = nullptr;   // what the idle polls count, kept between changes of the list
    SelectedJobControls *selectedJobControls = nullptr; // what the polls enable, kept between changes of the list
    QTimer checkAllTimer;
};
