// The hidden parameter combos that show the current job's choice, applying a
// picked profile to jobs, and the profile settings dialog.
#include "shell/mainwindow.h"

#include "catalogue/combobox.h"
#include "catalogue/programfolders.h"
#include "jobs/jobrow.h"
#include "catalogue/model.h"
#include "catalogue/profilelistfile.h"
#include "catalogue/profileroles.h"
#include "parameters/jobchoices.h"
#include "parameters/outputformats.h"
#include "parameters/pickedprofile.h"
#include "parameters/parameterpanel.h"
#include "parameters/profilefile.h"
#include "parameters/settingdialog.h"
#include "player/mainpreview.h"
#include "previewtransport.h"
#include "ui_MainWindowForm.h"

#include <QMessageBox>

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
    return parameter == Parameter::Acodec || parameter == Parameter::ASamplerate || parameter == Parameter::ABitrate
        || parameter == Parameter::AChannels;
}
}

void MainWindow::fillDeviceCategories()
{
    ui->ProfileDevice->addItems(deviceCategories());
}

// Each language chooser lists the catalogue in its own language and shows
// the profile new jobs get. A recently used profile that cannot be found is
// told, and each chooser shows the catalogue's default instead.
void MainWindow::loadInitialProfiles()
{
    for (int language = 1; language <= 4; ++language)
        chooserOfLanguage(language)->loadCatalogue(catalogueLanguage(language));
    const NewJobProfile profile = newJobProfile();
    if (profile.recentProfileLost) {
        for (ComboBox *chooser : languageChoosers())
            showCatalogueDefault(chooser);
        auto *box = new QMessageBox(QMessageBox::Warning, tr("Load"),
                                    tr("The recently used profile \"%1\" cannot be found; the default profile "
                                       "\"%2\" is used.")
                                        .arg(profile.lostName, profile.profile.name),
                                    QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    }
    if (const std::optional<ProfileParameters> parameters = readChoiceProfile(profile.choice))
        showParameterChoice(parameters, profile.choice, parameterCombos());
}

// The profile a new job gets: the newest recently used profile, found by its
// file and else by its name in the catalogue; the catalogue's default when
// neither can be read.
NewJobProfile MainWindow::newJobProfile() const
{
    NewJobProfile found;
    const ComboBox *chooser = shownChooser();
    ProfileListFile file = recentListFile(profilesFolder());
    if (file.read() == ProfileListFile::ReadResult::Read && !file.entries(1).isEmpty()) {
        const ProfileListEntry entry = file.entries(1).first();
        for (const QString &fileName : {entry.profileFile, chooser->getxmlfile(entry.text)}) {
            const PickedProfile recent{entry.text, entry.description, QPixmap(imagesFolder() + entry.iconName),
                                       entry.iconName, fileName};
            if (!fileName.isEmpty() && takeProfile(found, recent))
                return found;
        }
        found.recentProfileLost = true;
        found.lostName = entry.text;
    }
    const ProfileList fallback = chooser->catalogueModel()->entries(GroupKey::Fallback);
    if (!fallback.isEmpty())
        takeProfile(found, pickedProfile(*fallback.first()));
    return found;
}

ParameterCombos MainWindow::parameterCombos() const
{
    return {ui->Vcodec, ui->VSize,       ui->VBitrate, ui->VframeRate, ui->Vaspect,
            ui->Acodec, ui->ASamplerate, ui->ABitrate, ui->AChannels};
}

// One combo's slot: the parameter changes on the current job alone.
void MainWindow::changeJobParameter(Parameter parameter, int index)
{
    QTreeWidget *list = ui->treeWidget;
    QTreeWidgetItem *job = list->currentItem();
    if (job && parameterPanel->changeParameter(job, parameter, index))
        updateParameterLabels();
    if (isAudioParameter(parameter))
        list->setFocus(Qt::OtherFocusReason);
}

// The six info labels show the current job's output properties.
void MainWindow::updateParameterLabels()
{
    const QTreeWidgetItem *job = ui->treeWidget->currentItem();
    if (!job)
        return;
    const JobProperties properties = JobRow::of(job).properties();
    const QString &audioCodec = properties.outputAudioCodec;
    if (audioCodec == QLatin1String("libmp3lame"))
        ui->lab_AudioCodec->setText(QStringLiteral("mp3"));
    else if (audioCodec == QLatin1String("libfaac"))
        ui->lab_AudioCodec->setText(QStringLiteral("AAC"));
    else
        ui->lab_AudioCodec->setText(audioCodec);
    ui->lab_OutputFormat->setText(properties.outputFormat);
    ui->lab_FrameRate->setText(properties.outputFrameRate + QLatin1String("fps"));
    ui->lab_VideoCodec->setText(properties.outputVideoCodec);
    ui->lab_VideoSize->setText(properties.outputFrameSize);
    ui->lab_VodecBitrate->setText(properties.outputVideoBitrate + QLatin1String("kbps"));
}

// ---- Applying a picked profile ----

// Applies the profile to each job. A profile that cannot be read changes
// nothing and is reported.
bool MainWindow::applyProfileToJobs(const PickedProfile &profile, const QList<QTreeWidgetItem *> &jobs)
{
    const std::optional<ProfileParameters> parameters = readProfileParameters(profilesFolder(), profile.fileName);
    if (!parameters) {
        QMessageBox::warning(this, tr("Load"), tr("The profile \"%1\" cannot be read.").arg(profile.name));
        return false;
    }
    for (QTreeWidgetItem *job : jobs)
        parameterPanel->applyProfile(job, profile, *parameters);
    showCurrentJobParameters();
    return true;
}

// The hidden combos and the info labels show the current job's choice.
void MainWindow::showCurrentJobParameters()
{
    if (QTreeWidgetItem *job = ui->treeWidget->currentItem()) {
        parameterPanel->showJob(job);
        updateParameterLabels();
    }
}

// Slot of the four language choosers: the profile goes to every selected job.
void MainWindow::combox3_activated(QModelIndex index)
{
    const PickedProfile profile = pickedProfile(index);
    const QList<QTreeWidgetItem *> selected = ui->treeWidget->selectedItems();
    if (!selected.isEmpty()) {
        ui->treeWidget->setFocus(Qt::OtherFocusReason);
        if (!applyProfileToJobs(profile, selected))
            return;
    }
    refreshRecentProfile();
    showProfileOnChoosers(profile, true);
}

// Slot of the chooser in the current job's row: the profile goes to that job.
void MainWindow::combox_activated(QModelIndex index)
{
    const PickedProfile profile = pickedProfile(index);
    QTreeWidgetItem *job = ui->treeWidget->currentItem();
    if (!job || !applyProfileToJobs(profile, {job}))
        return;
    refreshRecentProfile();
    showProfileOnChoosers(profile, true);
}

// ---- The nine parameter slots ----

void MainWindow::on_Vcodec_activated(int index)
{
    changeJobParameter(Parameter::Vcodec, index);
}

void MainWindow::on_VSize_activated(int index)
{
    changeJobParameter(Parameter::VSize, index);
}

void MainWindow::on_VBitrate_activated(QString)
{
    changeJobParameter(Parameter::VBitrate, ui->VBitrate->currentIndex());
}

void MainWindow::on_VframeRate_activated(int index)
{
    changeJobParameter(Parameter::VframeRate, index);
}

void MainWindow::on_Vaspect_activated(QString)
{
    changeJobParameter(Parameter::Vaspect, ui->Vaspect->currentIndex());
}

void MainWindow::on_Acodec_activated(int index)
{
    changeJobParameter(Parameter::Acodec, index);
}

void MainWindow::on_ASamplerate_activated(int index)
{
    changeJobParameter(Parameter::ASamplerate, index);
}

void MainWindow::on_ABitrate_activated(int index)
{
    changeJobParameter(Parameter::ABitrate, index);
}

void MainWindow::on_AChannels_activated(int index)
{
    changeJobParameter(Parameter::AChannels, index);
}

// ---- Settings dialog ----

// Opens the settings dialog on the current job and the job's own profile,
// whatever the interface language. OK gives the job the dialog's profile and
// choices; Cancel and the close corner leave it as it was. Profiles the
// dialog saved, renamed or deleted reach every chooser either way. A playing
// preview pauses meanwhile.
void MainWindow::on_SettingButton_clicked()
{
    QTreeWidgetItem *job = ui->treeWidget->currentItem();
    if (!job)
        return;
    const bool resumePreview = preview->preview().pauseIfPlaying();
    settingDialog dialog;
    dialog.setChooserDisplay(job->text(JobColumn::Profile), job->icon(JobColumn::Profile));
    dialog.showJobChoice(JobRow::of(job).parameterChoice());
    if (dialog.exec() == QDialog::Accepted) {
        setJobProfile(job, dialog.chosenProfile());
        parameterPanel->applyChoice(job, dialog.chosenChoice());
        refreshRecentProfile();
        showProfileOnChoosers(dialog.chosenProfile(), true);
        showCurrentJobParameters();
    } else {
        reloadProfileLists();
    }
    if (resumePreview)
        preview->preview().togglePauseButton();
}

void MainWindow::on_ProfileDevice_activated(QString)
{
}

void MainWindow::on_ProfileDetails_activated(int)
{
}
