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

#include <QList>
#include <QObject>

class QComboBox;
class QLabel;
class QMainWindow;
class QPushButton;
class QModelIndex;
class QTreeWidget;
class QTreeWidgetItem;

// The info labels of the current job's output.
struct OutputInfoLabels {
    QLabel *audioCodec = nullptr;
    QLabel *outputFormat = nullptr;
    QLabel *frameRate = nullptr;
    QLabel *videoCodec = nullptr;
    QLabel *videoSize = nullptr;
    QLabel *videoBitrate = nullptr;
};

// The row's widgets in the window's form.
struct ProfileRowWidgets {
    ProfileChoosersWidgets choosers;
    QComboBox *category = nullptr;  // the device categories
    ParameterCombos parameters;     // hidden, they hold the current job's choice
    QTreeWidget *jobList = nullptr; // the profile goes to its selected or current jobs
    OutputInfoLabels infoLabels;
    QPushButton *settingsButton = nullptr; // opens the profile settings dialog
};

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

// Its texts keep the window's translation context.
class ProfileRow : public QObject {
    Q_OBJECT
public:
    ProfileRow(QMainWindow *window, const ProfileRowWidgets &widgets);

    ProfileChoosers &choosers() { return profileChoosers; }
    // The newest recently used profile, found by its file and else by its name
    // in the catalogue; the catalogue's default when neither can be read. A
    // recently used profile that cannot be found is told and leaves the lists.
    NewJobProfile newJobProfile();

    // The combos, the labels and the chooser of the language show the job's
    // profile and choice; it gets its own chooser in its Profile cell.
    void showJob(QTreeWidgetItem *job);
    // The six info labels show the current job's output properties.
    void updateParameterLabels();

signals:
    void settingsDialogOpening();
    void settingsDialogClosed();

private:
    // A pick in a language chooser: the profile goes to every selected job.
    void applyToSelectedJobs(const QModelIndex &index);
    // A pick in the job's own chooser: the profile goes to the current job.
    void applyToCurrentJob(const QModelIndex &index);
    // One combo's choice: the parameter changes on the current job alone.
    void changeJobParameter(Parameter parameter, int index);
    // The settings dialog on the current job; it is announced before it opens
    // and after it closes, so that a playing preview can wait meanwhile.
    void openSettingsDialog();
    void loadInitialProfile();
    NewJobProfile findNewJobProfile() const;
    void giveWayToDefault(const NewJobProfile &profile);
    bool applyProfileToJobs(const PickedProfile &profile, const QList<QTreeWidgetItem *> &jobs);
    void showCurrentJobParameters();
    void showPicked(const PickedProfile &profile);

    QMainWindow *window;
    ProfileRowWidgets widgets;
    ProfileChoosers profileChoosers;
    ParameterPanel parameterPanel; // the hidden combos show the current job's choice
};
