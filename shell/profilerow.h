#pragma once
// The profile row and the output parameters: the profile new jobs get, a
// picked profile applied to jobs, the hidden parameter combos that show the
// current job's choice and take its changes, the info labels, and the profile
// settings dialog.
#include "jobcore/parameterchoice.h"
#include "jobcore/parameteroptions.h"
#include "parameters/parameterpanel.h"
#include "parameters/pickedprofile.h"
#include "profilechoosers.h"

#include <QCoreApplication>
#include <QList>

class PreviewTransport;
class QMainWindow;
class QModelIndex;
class QTreeWidgetItem;

namespace Ui {
class MainWindow;
}

// The profile new jobs get, and whether the recently used one had to give
// way to the catalogue's default.
struct NewJobProfile {
    PickedProfile profile;
    ParameterChoice choice;  // the profile's defaults
    QString outputFormat;    // the profile's extension, upper case
    bool recentProfileLost = false;
    QString lostName;
    QString lostFile;
};

class ProfileRow {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    ProfileRow(QMainWindow *window, Ui::MainWindow *form, PreviewTransport &preview);

    ProfileChoosers &choosers() { return profileChoosers; }
    // The newest recently used profile, found by its file and else by its name
    // in the catalogue; the catalogue's default when neither can be read. A
    // recently used profile that cannot be found is told and leaves the lists.
    NewJobProfile newJobProfile();

    // A pick in a language chooser: the profile goes to every selected job.
    void applyToSelectedJobs(const QModelIndex &index);
    // A pick in the job's own chooser: the profile goes to the current job.
    void applyToCurrentJob(const QModelIndex &index);
    // One combo's choice: the parameter changes on the current job alone.
    void changeJobParameter(Parameter parameter, int index);
    // The combos, the labels and the chooser of the language show the job's
    // profile and choice; it gets its own chooser in its Profile cell.
    void showJob(QTreeWidgetItem *job);
    // The six info labels show the current job's output properties.
    void updateParameterLabels();
    // The settings dialog on the current job; a playing preview pauses meanwhile.
    void openSettingsDialog();

private:
    void loadInitialProfile();
    NewJobProfile findNewJobProfile() const;
    void giveWayToDefault(const NewJobProfile &profile);
    ParameterCombos parameterCombos() const;
    bool applyProfileToJobs(const PickedProfile &profile, const QList<QTreeWidgetItem *> &jobs);
    void showCurrentJobParameters();
    void showPicked(const PickedProfile &profile);

    QMainWindow *window;
    Ui::MainWindow *ui;
    PreviewTransport &preview;
    ProfileChoosers profileChoosers;
    ParameterPanel parameterPanel; // the hidden combos show the current job's choice
};
