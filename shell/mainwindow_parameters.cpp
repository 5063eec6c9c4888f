// The hidden parameter combos that hold the current job's choices, applying a
// picked profile to jobs, and the profile settings dialog.
#include "shell/mainwindow.h"

#include "catalogue/combobox.h"
#include "catalogue/programfolders.h"
#include "jobs/jobrow.h"
#include "parameters/jobchoices.h"
#include "parameters/outputformats.h"
#include "parameters/pickedprofile.h"
#include "parameters/profilefile.h"
#include "parameters/settingdialog.h"
#include "player/mainpreview.h"
#include "ui_MainWindowForm.h"

#include <QMessageBox>

namespace {
// The parameters whose slot shows the change in the info labels, and those
// whose slot gives the job list the focus.
bool refreshesLabels(Parameter parameter)
{
    return parameter != Parameter::Vaspect && parameter != Parameter::ASamplerate
        && parameter != Parameter::AChannels;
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

// Each language chooser lists the catalogue in its own language and shows its
// first profile; the parameter combos hold what the last of them (Japanese)
// shows.
void MainWindow::loadInitialProfiles()
{
    for (int language = 1; language <= 4; ++language)
        chooserOfLanguage(language)->loadCatalogue(catalogueLanguage(language));
    for (int language = 1; language <= 4; ++language) {
        ComboBox *chooser = chooserOfLanguage(language);
        const QString profileFile = chooser->getxmlfile(chooser->itemText(0));
        if (!profileFile.isEmpty())
            loadProfileFile(profileFile);
    }
}

ProfileCombos MainWindow::profileCombos() const
{
    return {ui->Vcodec, ui->VSize, ui->VBitrate, ui->VframeRate, ui->Acodec, ui->ASamplerate, ui->ABitrate,
            ui->AChannels};
}

// Reads the profile's parameter part into the hidden combos, its defaults
// current; the current job's output name takes the profile's extension. A
// profile that cannot be read changes nothing and gives false.
bool MainWindow::loadProfileFile(const QString &fileName)
{
    const std::optional<ProfileParameters> parameters = readProfileParameters(profilesFolder(), fileName);
    if (!parameters)
        return false;
    showProfileParameters(*parameters, profileCombos());
    loadedProfileFile = fileName;
    profileVideoCodecIndex = parameters->Vcodec.current;
    profileAudioCodecIndex = parameters->Acodec.current;
    if (!parameters->extension.isEmpty())
        outputFormat = parameters->extension.toUpper();
    setOutputNameExtension(outputFormat);
    return true;
}

// The current job's Output File text takes the extension; the list gets the
// keyboard focus.
void MainWindow::setOutputNameExtension(const QString &extension)
{
    QTreeWidget *list = ui->treeWidget;
    if (list->topLevelItemCount() == 0) {
        list->setFocus(Qt::OtherFocusReason);
        return;
    }
    QTreeWidgetItem *job = list->currentItem();
    if (!job)
        return;
    setJobOutputNameExtension(job, extension);
    list->setFocus(Qt::OtherFocusReason);
}

// The output path at the end of the current job's arguments takes the
// current output format.
void MainWindow::setOutputPathExtension()
{
    if (QTreeWidgetItem *job = ui->treeWidget->currentItem())
        setJobOutputPathExtension(job, outputFormat);
}

// Puts the current job's saved indexes back into the nine combos without
// running their slots; an entry of "-1" leaves its combo as it is.
void MainWindow::restoreParameterIndexes()
{
    QTreeWidgetItem *job = ui->treeWidget->currentItem();
    if (!job)
        return;
    const QStringList indexes = jobSavedIndexes(job);
    for (const Parameter parameter : allParameters) {
        const QString &entry = indexes.at(savedIndexEntry(parameter));
        if (entry != QLatin1String("-1"))
            parameterCombo(parameter)->setCurrentIndex(entry.toInt());
    }
}

// The current job's saved indexes become its parameter options: the combos
// show them and the job's parameter section is rebuilt from the combos.
void MainWindow::applyJobParameters()
{
    QTreeWidgetItem *job = ui->treeWidget->currentItem();
    if (!job)
        return;
    restoreParameterIndexes();
    applyCombosToJob(job);
}

// The combos' choice becomes the job's: a codec that forces 4:3 sets the
// aspect first; then indexes, options, properties and labels follow.
void MainWindow::applyCombosToJob(QTreeWidgetItem *job)
{
    forceFourThreeAspect(ui->Vcodec->currentText(), ui->Vaspect);
    const ParameterChoice choice = currentParameterChoice();
    storeParameterIndexes(job, choice);
    applyChoiceToJob(job, choice);
    if (job == ui->treeWidget->currentItem())
        updateParameterLabels();
}

// One combo's slot: its index is saved on the current job and its option
// alone changes.
void MainWindow::changeJobParameter(Parameter parameter, int index)
{
    QTreeWidget *list = ui->treeWidget;
    QTreeWidgetItem *job = list->currentItem();
    if (!job) {
        if (isAudioParameter(parameter))
            list->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (parameter == Parameter::Vcodec && forceFourThreeAspect(ui->Vcodec->itemText(index), ui->Vaspect))
        on_Vaspect_activated(ui->Vaspect->currentText());
    storeSavedIndex(job, savedIndexEntry(parameter), index);
    applyParameterToJob(job, parameter, parameterCombo(parameter)->itemText(index));
    if (refreshesLabels(parameter))
        updateParameterLabels();
    if (isAudioParameter(parameter))
        list->setFocus(Qt::OtherFocusReason);
}

QComboBox *MainWindow::parameterCombo(Parameter parameter) const
{
    switch (parameter) {
    case Parameter::VSize: return ui->VSize;
    case Parameter::VBitrate: return ui->VBitrate;
    case Parameter::VframeRate: return ui->VframeRate;
    case Parameter::Vaspect: return ui->Vaspect;
    case Parameter::Vcodec: return ui->Vcodec;
    case Parameter::Acodec: return ui->Acodec;
    case Parameter::ASamplerate: return ui->ASamplerate;
    case Parameter::ABitrate: return ui->ABitrate;
    case Parameter::AChannels: return ui->AChannels;
    }
    return ui->Vcodec;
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

// Applies the profile to each job in turn, the current job last so that the
// combos end on its choice. A profile that cannot be read changes nothing and
// is reported.
bool MainWindow::applyProfileToJobs(const PickedProfile &profile, QList<QTreeWidgetItem *> jobs)
{
    const std::optional<ProfileParameters> parameters = readProfileParameters(profilesFolder(), profile.fileName);
    if (!parameters) {
        QMessageBox::warning(this, tr("Load"), tr("The profile \"%1\" cannot be read.").arg(profile.name));
        return false;
    }
    if (!parameters->extension.isEmpty())
        outputFormat = parameters->extension.toUpper();
    QTreeWidgetItem *current = ui->treeWidget->currentItem();
    if (jobs.removeAll(current) > 0)
        jobs.append(current);
    for (QTreeWidgetItem *job : jobs) {
        showProfileParameters(*parameters, profileCombos());
        setJobOutputNameExtension(job, outputFormat);
        setJobOutputPathExtension(job, outputFormat);
        setJobProfile(job, profile);
        applyCombosToJob(job);
    }
    loadedProfileFile = profile.fileName;
    profileVideoCodecIndex = parameters->Vcodec.current;
    profileAudioCodecIndex = parameters->Acodec.current;
    return true;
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
    const bool resumePreview = mainPreview->pauseIfPlaying();
    settingDialog dialog;
    const QString profileFile = jobProfileFile(job).isEmpty() ? loadedProfileFile : jobProfileFile(job);
    dialog.setProfileFile(profileFile);
    dialog.applySavedIndexes(jobSavedIndexes(job));
    dialog.setChooserDisplay(job->text(JobColumn::Profile), job->icon(JobColumn::Profile));
    if (dialog.exec() == QDialog::Accepted && loadProfileFile(dialog.chosenProfile().fileName)) {
        JobRow(job).setSavedIndexes(dialog.savedIndexes());
        setJobProfile(job, dialog.chosenProfile());
        refreshRecentProfile();
        showProfileOnChoosers(dialog.chosenProfile(), true);
        setOutputPathExtension();
        applyJobParameters();
    } else {
        reloadProfileLists();
    }
    if (resumePreview)
        mainPreview->togglePauseButton();
}

void MainWindow::on_ProfileDevice_activated(QString)
{
}

void MainWindow::on_ProfileDetails_activated(int)
{
}
