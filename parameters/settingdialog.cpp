#include "settingdialog.h"

#include "jobs/core/codectables.h"
#include "parameters/jobchoices.h"
#include "parameters/outputformats.h"
#include "parameters/pickedprofile.h"
#include "widgets/language.h"
#include "ui_settingDialogForm.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QMessageBox>

namespace {
constexpr int fourThreeAspectIndex = 1;
const QStringList aspectChoices = {QStringLiteral("default"), QStringLiteral("4:3"), QStringLiteral("16:9")};
const QString userProfileEnding = QStringLiteral(".user.xml");
constexpr QSize chooserIconSize(32, 32);

QString profilesFolder()
{
    return QDir::current().absoluteFilePath(QStringLiteral("profiles"));
}
}

settingDialog::settingDialog(QWidget *parent)
    : SkinnedDialog(QStringLiteral("skins/default/settingsback.png"), parent)
    , ui(std::make_unique<Ui::settingDialog>())
    , workingIndexes(SavedIndex::Count, QStringLiteral("-1"))
{
    ui->setupUi(this);
    applySkin();
    ui->ProfileDetails->hide();
    ui->ProfileDevice->hide();

    saveAsAction = new QAction(this);
    renameAction = new QAction(this);
    delAction = new QAction(this);
    auto *menu = new QMenu(this);
    menu->addAction(saveAsAction);
    menu->addSeparator();
    menu->addAction(renameAction);
    menu->addAction(delAction);
    ui->saveBtn->setMenu(menu);
    connect(saveAsAction, &QAction::triggered, this, &settingDialog::on_saveBtn_clicked);

    fillDialogCategories();
    updateSaveState();
    setDialogLanguage();
}

settingDialog::~settingDialog() = default;

ProfileCombos settingDialog::profileCombos() const
{
    return {ui->Vcodec, ui->VSize, ui->VBitrate, ui->VframeRate, ui->Acodec, ui->ASamplerate, ui->ABitrate,
            ui->AChannels};
}

ProfileSettings settingDialog::shownSettings() const
{
    return {ui->Vcodec->currentText(),  ui->VSize->currentText(),       ui->VBitrate->currentText(),
            ui->VframeRate->currentText(), ui->Acodec->currentText(),   ui->ASamplerate->currentText(),
            ui->ABitrate->currentText(), ui->AChannels->currentText()};
}

bool settingDialog::setProfileFile(const QString &fileName)
{
    const std::optional<ProfileParameters> parameters = readProfileParameters(profilesFolder(), fileName);
    if (!parameters)
        return false;
    showProfileParameters(*parameters, profileCombos());
    shownProfile.fileName = fileName;
    updateSaveState();
    return true;
}

void settingDialog::setChooserDisplay(const QString &text, const QIcon &icon)
{
    shownProfile.name = text;
    shownProfile.picture = icon.pixmap(chooserIconSize);
    if (ui->comboBox->count() == 0)
        ui->comboBox->addItem(icon, text);
    ui->comboBox->setItemText(0, text);
    ui->comboBox->setItemIcon(0, icon);
}

// The category and format first, then each parameter as stored, the video
// codec first so that its aspect rule gives way to the stored aspect.
void settingDialog::applySavedIndexes(const QStringList &savedIndexes)
{
    QStringList stored = savedIndexes.mid(0, SavedIndex::Count);
    while (stored.size() < SavedIndex::Count)
        stored << QStringLiteral("-1");
    workingIndexes = stored;

    ui->ProfileDevice->setCurrentIndex(stored[SavedIndex::ProfileDevice].toInt());
    on_ProfileDevice_textActivated(ui->ProfileDevice->currentText());
    ui->ProfileDetails->setCurrentIndex(stored[SavedIndex::ProfileDetails].toInt());
    on_ProfileDetails_activated(ui->ProfileDetails->currentIndex());

    const std::pair<int, void (settingDialog::*)(int)> parameters[] = {
        {SavedIndex::Vcodec, &settingDialog::on_Vcodec_activated},
        {SavedIndex::VSize, &settingDialog::on_VSize_activated},
        {SavedIndex::VBitrate, &settingDialog::on_VBitrate_activated},
        {SavedIndex::VframeRate, &settingDialog::on_VframeRate_activated},
        {SavedIndex::Vaspect, &settingDialog::on_Vaspect_activated},
        {SavedIndex::Acodec, &settingDialog::on_Acodec_activated},
        {SavedIndex::ASamplerate, &settingDialog::on_ASamplerate_activated},
        {SavedIndex::ABitrate, &settingDialog::on_ABitrate_activated},
        {SavedIndex::AChannels, &settingDialog::on_AChannels_activated}};
    const QList<QComboBox *> combos = {ui->Vcodec, ui->VSize, ui->VBitrate, ui->VframeRate, ui->Vaspect,
                                       ui->Acodec, ui->ASamplerate, ui->ABitrate, ui->AChannels};
    for (int position = 0; position < combos.size(); ++position) {
        const auto &[entry, slot] = parameters[position];
        const int index = stored[entry].toInt();
        combos[position]->setCurrentIndex(index);
        (this->*slot)(combos[position]->currentIndex());
    }
}

// A profile picked in the dialog's chooser: its lists are shown and its
// defaults become the working choice.
void settingDialog::combox_activated(QModelIndex index)
{
    const PickedProfile profile = pickedProfile(index);
    setChooserDisplay(profile.name, QIcon(profile.picture));
    if (!setProfileFile(profile.fileName)) {
        QMessageBox::warning(this, tr("Load"), tr("The profile \"%1\" cannot be read.").arg(profile.name));
        return;
    }
    // Runs every parameter slot on what the new profile shows.
    on_ProfileDetails_activated(ui->ProfileDetails->currentIndex());
}

// ---- Category, format and parameters ----

void settingDialog::fillDialogCategories()
{
    ui->ProfileDevice->addItems(deviceCategories());
    ui->ProfileDetails->addItems(outputFormatsOf(ui->ProfileDevice->itemText(0)));
}

void settingDialog::storeIndex(int entry, int index)
{
    workingIndexes[entry] = QString::number(index);
}

void settingDialog::on_ProfileDevice_textActivated(const QString &category)
{
    const QStringList formats = outputFormatsOf(category);
    if (!formats.isEmpty()) {
        ui->ProfileDetails->clear();
        ui->ProfileDetails->addItems(formats);
    }
    storeIndex(SavedIndex::ProfileDevice, ui->ProfileDevice->currentIndex());
    on_ProfileDetails_activated(ui->ProfileDetails->currentIndex());
}

// Sound alone leaves the video parameters nothing to do; the other categories
// offer the three aspects. Every parameter's shown index is stored again.
void settingDialog::on_ProfileDetails_activated(int)
{
    const bool video = ui->ProfileDevice->currentIndex() != audioOnlyCategory;
    ui->Vaspect->clear();
    if (video)
        ui->Vaspect->addItems(aspectChoices);
    for (QComboBox *combo : {ui->Vaspect, ui->VBitrate, ui->Vcodec, ui->VframeRate, ui->VSize})
        combo->setEnabled(video);
    storeIndex(SavedIndex::ProfileDetails, ui->ProfileDetails->currentIndex());
    on_AChannels_activated(ui->AChannels->currentIndex());
    on_ABitrate_activated(ui->ABitrate->currentIndex());
    on_ASamplerate_activated(ui->ASamplerate->currentIndex());
    on_Acodec_activated(ui->Acodec->currentIndex());
    on_Vaspect_activated(ui->Vaspect->currentIndex());
    on_VframeRate_activated(ui->VframeRate->currentIndex());
    on_VBitrate_activated(ui->VBitrate->currentIndex());
    on_VSize_activated(ui->VSize->currentIndex());
    on_Vcodec_activated(ui->Vcodec->currentIndex());
}

void settingDialog::on_Vcodec_activated(int index)
{
    storeIndex(SavedIndex::Vcodec, index);
    if (videoCodecArguments(ui->Vcodec->itemText(index)).forcesFourThreeAspect) {
        ui->Vaspect->setCurrentIndex(fourThreeAspectIndex);
        on_Vaspect_activated(fourThreeAspectIndex);
    }
}

void settingDialog::on_VSize_activated(int index)
{
    storeIndex(SavedIndex::VSize, index);
}

void settingDialog::on_VBitrate_activated(int index)
{
    storeIndex(SavedIndex::VBitrate, index);
}

void settingDialog::on_VframeRate_activated(int index)
{
    storeIndex(SavedIndex::VframeRate, index);
}

void settingDialog::on_Vaspect_activated(int index)
{
    storeIndex(SavedIndex::Vaspect, index);
}

void settingDialog::on_Acodec_activated(int index)
{
    storeIndex(SavedIndex::Acodec, index);
}

void settingDialog::on_ASamplerate_activated(int index)
{
    storeIndex(SavedIndex::ASamplerate, index);
}

void settingDialog::on_ABitrate_activated(int index)
{
    storeIndex(SavedIndex::ABitrate, index);
}

void settingDialog::on_AChannels_activated(int index)
{
    storeIndex(SavedIndex::AChannels, index);
}

// ---- OK, Cancel, close ----

void settingDialog::on_pushButtonOk_clicked()
{
    accept();
}

void settingDialog::on_pushButtonCancel_clicked()
{
    reject();
}

void settingDialog::on_closeButton_clicked()
{
    reject();
}

// ---- Saving profiles ----

// A user-defined profile is saved in place; any other is saved under a new
// name.
void settingDialog::updateSaveState()
{
    userProfileShown = shownProfile.fileName.endsWith(userProfileEnding);
    ui->saveBtn->setText(userProfileShown ? tr("Save") : tr("Save As"));
    renameAction->setEnabled(userProfileShown);
    delAction->setEnabled(userProfileShown);
}

void settingDialog::on_saveBtn_clicked()
{
    if (userProfileShown)
        saveProfile();
}

void settingDialog::saveProfile()
{
    if (!writeProfileSettings(profilesFolder(), shownProfile.fileName, shownSettings()))
        QMessageBox::warning(this, tr("Save"), tr("The profile could not be saved."));
}

// ---- Language ----

void settingDialog::setDialogLanguage()
{
    relabelInSavedLanguage([this] {
        ui->retranslateUi(this);
        retranslateTexts();
    });
}

void settingDialog::retranslateTexts()
{
    setWindowTitle(tr("Settings"));
    saveAsAction->setText(tr("Save As"));
    renameAction->setText(tr("Rename"));
    delAction->setText(tr("Del"));
    ui->saveBtn->setText(userProfileShown ? tr("Save") : tr("Save As"));
    nameDialog.retranslateTexts();
}
