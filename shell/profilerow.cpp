#include "profilerow.h"

#include "catalogue/combobox.h"
#include "catalogue/model.h"
#include "catalogue/profilelists.h"
#include "catalogue/profileroles.h"
#include "catalogue/programfolders.h"
#include "jobcore/codectables.h"
#include "jobs/jobrow.h"
#include "parameters/jobchoices.h"
#include "parameters/outputformats.h"
#include "parameters/profilefile.h"
#include "parameters/settingdialog.h"
#include "settings/settings.h"
#include "windowwarning.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTreeWidget>

namespace {
// The profile, its defaults and its format go to 'found' when it can be read.
bool takeProfile(NewJobProfile &found, const PickedProfile &profile)
{
    const std::optional<ProfileParameters> parameters = readProfileParameters(profilesFolder(), profile.fileName);
    if (!parameters)
        return false;
    found.profile = profile;
    found.choice = profileChoice(*parameters, profile.fileName, {});
    found.outputFormat = parameters->extension.toUpper();
    return true;
}

bool isAudioParameter(Parameter parameter)
{
    return !parameterRow(parameter).video;
}
}

ProfileRow::ProfileRow(QMainWindow *window, const ProfileRowWidgets &widgets)
    : window(window)
    , widgets(widgets)
    , profileChoosers(widgets.choosers)
    , parameterPanel(widgets.parameters)
{
    connect(&profileChoosers, &ProfileChoosers::pickedForSelection, this, &ProfileRow::applyToSelectedJobs);
    connect(&profileChoosers, &ProfileChoosers::pickedForJob, this, &ProfileRow::applyToCurrentJob);
    for (Parameter parameter : allParameters)
        connect(widgets.parameters.of(parameter), &QComboBox::activated, this,
                [this, parameter](int index) { changeJobParameter(parameter, index); });
    connect(widgets.settingsButton, &QPushButton::clicked, this, &ProfileRow::openSettingsDialog);
    widgets.category->addItems(deviceCategories());
    profileChoosers.showChooserOfLanguage(savedLanguage());
    loadInitialProfile();
}

// Each language chooser lists the catalogue in its own language and shows
// the profile new jobs get. Files that cannot be read are told, and so is a
// recently used profile that cannot be found (see giveWayToDefault).
void ProfileRow::loadInitialProfile()
{
    profileChoosers.loadCatalogues(
        [this](const QString &title, const QString &text) { showWarning(window, text, title); });
    const NewJobProfile profile = newJobProfile();
    if (const std::optional<ProfileParameters> parameters = readChoiceProfile(profile.choice))
        showParameterChoice(parameters, profile.choice, widgets.parameters);
}

NewJobProfile ProfileRow::newJobProfile()
{
    const NewJobProfile found = findNewJobProfile();
    if (found.recentProfileLost)
        giveWayToDefault(found);
    return found;
}

// The lost profile leaves the recently used list, so that it is told once;
// each chooser shows the catalogue's default instead.
void ProfileRow::giveWayToDefault(const NewJobProfile &profile)
{
    profileChoosers.forgetProfile(profile.lostFile);
    profileChoosers.showCatalogueDefaults();
    showWarning(window,
                QCoreApplication::translate(
                    "MainWindow", "The recently used profile \"%1\" cannot be found; the default profile \"%2\" is used.")
                    .arg(profile.lostName, profile.profile.name),
                QCoreApplication::translate("MainWindow", "Load"));
}

NewJobProfile ProfileRow::findNewJobProfile() const
{
    NewJobProfile found;
    const ComboBox *chooser = profileChoosers.shownChooser();
    const ProfileListRead recentList = ProfileLists::ofFolder(profilesFolder()).recent();
    if (!recentList.entries.isEmpty()) {
        const ProfileListEntry entry = recentList.entries.first();
        for (const QString &fileName : {entry.profileFile, chooser->getxmlfile(entry.text)}) {
            const PickedProfile recent{entry.text, entry.description, QPixmap(imagesFolder() + entry.iconName),
                                       entry.iconName, fileName};
            if (!fileName.isEmpty() && takeProfile(found, recent))
                return found;
        }
        found.recentProfileLost = true;
        found.lostName = entry.text;
        found.lostFile = entry.profileFile;
    }
    const ProfileList fallback = chooser->catalogueModel()->entries(GroupKey::Fallback);
    if (!fallback.isEmpty())
        takeProfile(found, pickedProfile(*fallback.first()));
    return found;
}

void ProfileRow::changeJobParameter(Parameter parameter, int index)
{
    QTreeWidget *list = widgets.jobList;
    QTreeWidgetItem *job = list->currentItem();
    if (job && parameterPanel.changeParameter(job, parameter, index))
        updateParameterLabels();
    if (isAudioParameter(parameter))
        list->setFocus(Qt::OtherFocusReason);
}

void ProfileRow::updateParameterLabels()
{
    const QTreeWidgetItem *job = widgets.jobList->currentItem();
    if (!job)
        return;
    const JobProperties properties = JobRow::of(job).properties();
    widgets.infoLabels.audioCodec->setText(shownAudioCodecName(properties.outputAudioCodec));
    widgets.infoLabels.outputFormat->setText(properties.outputFormat);
    widgets.infoLabels.frameRate->setText(properties.outputFrameRate + QLatin1String("fps"));
    widgets.infoLabels.videoCodec->setText(properties.outputVideoCodec);
    widgets.infoLabels.videoSize->setText(properties.outputFrameSize);
    widgets.infoLabels.videoBitrate->setText(properties.outputVideoBitrate + QLatin1String("kbps"));
}

// A profile that cannot be read changes no job; it is reported and leaves
// the choosers.
bool ProfileRow::applyProfileToJobs(const PickedProfile &profile, const QList<QTreeWidgetItem *> &jobs)
{
    const std::optional<ProfileParameters> parameters = readProfileParameters(profilesFolder(), profile.fileName);
    if (!parameters) {
        profileChoosers.forgetProfile(profile.fileName);
        QMessageBox::warning(window, QCoreApplication::translate("MainWindow", "Load"),
                             QCoreApplication::translate("MainWindow", "The profile \"%1\" cannot be read.").arg(profile.name));
        return false;
    }
    for (QTreeWidgetItem *job : jobs)
        parameterPanel.applyProfile(job, profile, *parameters);
    showCurrentJobParameters();
    return true;
}

// The hidden combos and the info labels show the current job's choice.
void ProfileRow::showCurrentJobParameters()
{
    if (QTreeWidgetItem *job = widgets.jobList->currentItem()) {
        parameterPanel.showJob(job);
        updateParameterLabels();
    }
}

// The picked profile heads the recently used ones and shows on every chooser.
void ProfileRow::showPicked(const PickedProfile &profile)
{
    profileChoosers.showNewestRecentProfile();
    profileChoosers.showProfile(profile, true);
}

void ProfileRow::applyToSelectedJobs(const QModelIndex &index)
{
    const PickedProfile profile = pickedProfile(index);
    const QList<QTreeWidgetItem *> selected = widgets.jobList->selectedItems();
    if (!selected.isEmpty()) {
        widgets.jobList->setFocus(Qt::OtherFocusReason);
        if (!applyProfileToJobs(profile, selected))
            return;
    }
    showPicked(profile);
}

void ProfileRow::applyToCurrentJob(const QModelIndex &index)
{
    const PickedProfile profile = pickedProfile(index);
    QTreeWidgetItem *job = widgets.jobList->currentItem();
    if (!job || !applyProfileToJobs(profile, {job}))
        return;
    showPicked(profile);
}

// The job's profile and saved choices fill the parameter panel.
void ProfileRow::showJob(QTreeWidgetItem *job)
{
    profileChoosers.placeJobChooser(job);
    if (!job->text(JobColumn::Profile).isEmpty()) {
        profileChoosers.showJobProfile(job);
        parameterPanel.showJob(job);
    }
}

// Opens on the job's own profile, whatever the interface language. OK gives
// the job the dialog's profile and choices; Cancel and the close corner leave
// it as it was. Profiles the dialog saved, renamed or deleted have reached
// every chooser through the list store either way.
void ProfileRow::openSettingsDialog()
{
    QTreeWidgetItem *job = widgets.jobList->currentItem();
    if (!job)
        return;
    emit settingsDialogOpening();
    settingDialog dialog;
    dialog.setChooserDisplay(job->text(JobColumn::Profile), job->icon(JobColumn::Profile));
    dialog.showJobChoice(JobRow::of(job).parameterChoice());
    if (dialog.exec() == QDialog::Accepted) {
        setJobProfile(job, dialog.chosenProfile());
        parameterPanel.applyChoice(job, dialog.chosenChoice());
        showPicked(dialog.chosenProfile());
        showCurrentJobParameters();
    }
    emit settingsDialogClosed();
}
