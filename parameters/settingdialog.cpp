#include "settingdialog.h"

#include "catalogue/combobox.h"
#include "catalogue/model.h"
#include "catalogue/profilename.h"
#include "catalogue/profileroles.h"
#include "catalogue/programfolders.h"
#include "parameters/jobchoices.h"
#include "parameters/outputformats.h"
#include "parameters/pickedprofile.h"
#include "parameters/profileproposal.h"
#include "parameters/userprofiles.h"
#include "settings/settings.h"
#include "widgets/language.h"
#include "ui_settingDialogForm.h"

#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QStandardItem>
#include <tuple>

namespace {
const QStringList aspectChoices = {QStringLiteral("default"), QStringLiteral("4:3"), QStringLiteral("16:9")};
constexpr QSize chooserIconSize(32, 32);

// Encoder values the dialog shows as a word of the interface language. The
// item keeps the value itself in its data, and that is what a profile saves.
const char *const translatedValues[] = {
    QT_TRANSLATE_NOOP("settingDialog", "default"), QT_TRANSLATE_NOOP("settingDialog", "Auto"),
    QT_TRANSLATE_NOOP("settingDialog", "Mono"), QT_TRANSLATE_NOOP("settingDialog", "Stereo")};
constexpr int valueRole = Qt::UserRole;

QString currentValue(const QComboBox *combo)
{
    const QVariant value = combo->currentData(valueRole);
    return value.isValid() ? value.toString() : combo->currentText();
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
    connect(renameAction, &QAction::triggered, this, &settingDialog::renameClicked);
    connect(delAction, &QAction::triggered, this, &settingDialog::removeClicked);
    connect(&nameDialog, &SaveAsDialog::ok, this, &settingDialog::okBtn_clicked);
    connect(ui->comboBox, &ComboBox::activatedCom, this, &settingDialog::combox_activated);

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
    return {currentValue(ui->Vcodec),     currentValue(ui->VSize),      currentValue(ui->VBitrate),
            currentValue(ui->VframeRate), currentValue(ui->Acodec),     currentValue(ui->ASamplerate),
            currentValue(ui->ABitrate),   currentValue(ui->AChannels)};
}

void settingDialog::showValuesTranslated(std::initializer_list<QComboBox *> combos)
{
    relabelInSavedLanguage([&] {
        for (QComboBox *combo : combos) {
            for (int item = 0; item < combo->count(); ++item) {
                const QString value = combo->itemText(item);
                for (const char *word : translatedValues) {
                    if (value == QLatin1String(word)) {
                        combo->setItemData(item, value, valueRole);
                        combo->setItemText(item, tr(word));
                    }
                }
            }
        }
    });
}

bool settingDialog::setProfileFile(const QString &fileName)
{
    const std::optional<ProfileParameters> parameters = readProfileParameters(profilesFolder(), fileName);
    if (!parameters)
        return false;
    showProfileParameters(*parameters, profileCombos());
    showValuesTranslated({ui->Vcodec, ui->VSize, ui->VBitrate, ui->VframeRate, ui->Acodec, ui->ASamplerate,
                          ui->ABitrate, ui->AChannels});
    shownProfile.fileName = fileName;
    updateSaveState();
    return true;
}

void settingDialog::setChooserDisplay(const QString &text, const QIcon &icon)
{
    shownProfile.name = text;
    shownProfile.picture = icon.pixmap(chooserIconSize);
    shownProfile.description.clear();
    shownProfile.iconName.clear();
    for (const std::shared_ptr<ProfileEntry> &entry : ui->comboBox->catalogueModel()->entries(GroupKey::All)) {
        if (entry->text() == text) {
            const PickedProfile known = pickedProfile(*entry);
            shownProfile.description = known.description;
            shownProfile.iconName = known.iconName;
            break;
        }
    }
    if (ui->comboBox->count() == 0)
        ui->comboBox->addItem(icon, text);
    ui->comboBox->setItemText(0, text);
    ui->comboBox->setItemIcon(0, icon);
}

// The category and format first, then each parameter as stored, the video
// codec first so that its aspect rule gives way to the stored aspect.
void settingDialog::applySavedIndexes(const QStringList &savedIndexes)
{
    const QStringList stored = paddedSavedIndexes(savedIndexes.mid(0, SavedIndex::Count));
    workingIndexes = stored;

    ui->ProfileDevice->setCurrentIndex(stored[SavedIndex::ProfileDevice].toInt());
    on_ProfileDevice_textActivated(ui->ProfileDevice->currentText());
    ui->ProfileDetails->setCurrentIndex(stored[SavedIndex::ProfileDetails].toInt());
    on_ProfileDetails_activated(ui->ProfileDetails->currentIndex());

    const std::tuple<int, QComboBox *, void (settingDialog::*)(int)> parameters[] = {
        {SavedIndex::Vcodec, ui->Vcodec, &settingDialog::on_Vcodec_activated},
        {SavedIndex::VSize, ui->VSize, &settingDialog::on_VSize_activated},
        {SavedIndex::VBitrate, ui->VBitrate, &settingDialog::on_VBitrate_activated},
        {SavedIndex::VframeRate, ui->VframeRate, &settingDialog::on_VframeRate_activated},
        {SavedIndex::Vaspect, ui->Vaspect, &settingDialog::on_Vaspect_activated},
        {SavedIndex::Acodec, ui->Acodec, &settingDialog::on_Acodec_activated},
        {SavedIndex::ASamplerate, ui->ASamplerate, &settingDialog::on_ASamplerate_activated},
        {SavedIndex::ABitrate, ui->ABitrate, &settingDialog::on_ABitrate_activated},
        {SavedIndex::AChannels, ui->AChannels, &settingDialog::on_AChannels_activated}};
    for (const auto &[entry, combo, slot] : parameters) {
        combo->setCurrentIndex(stored[entry].toInt());
        (this->*slot)(combo->currentIndex());
    }
}

void settingDialog::combox_activated(QModelIndex index)
{
    showProfile(pickedProfile(index));
}

// The profile's lists are shown and its defaults become the working choice.
// A profile that cannot be read is reported; the chooser goes back to the
// profile shown before.
void settingDialog::showProfile(const PickedProfile &profile)
{
    if (!setProfileFile(profile.fileName)) {
        setChooserDisplay(shownProfile.name, QIcon(shownProfile.picture));
        QMessageBox::warning(this, tr("Load"), tr("The profile \"%1\" cannot be read.").arg(profile.name));
        return;
    }
    setChooserDisplay(profile.name, QIcon(profile.picture));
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
    if (video) {
        ui->Vaspect->addItems(aspectChoices);
        showValuesTranslated({ui->Vaspect});
    }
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
    if (forceFourThreeAspect(ui->Vcodec->itemText(index), ui->Vaspect))
        on_Vaspect_activated(fourThreeAspectIndex);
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
    userProfileShown = isUserProfileFileName(shownProfile.fileName);
    const QString saveText = userProfileShown ? tr("Save") : tr("Save As");
    ui->saveBtn->setText(saveText);
    saveAsAction->setText(saveText);
    renameAction->setEnabled(userProfileShown);
    delAction->setEnabled(userProfileShown);
}

void settingDialog::on_saveBtn_clicked()
{
    if (userProfileShown)
        saveProfile();
    else
        askForProfileName(NameUse::SaveAs);
}

void settingDialog::renameClicked()
{
    askForProfileName(NameUse::Rename);
}

// The prompt proposes the shown name with the first free number, "(1)" on.
void settingDialog::askForProfileName(NameUse use)
{
    nameUse = use;
    nameDialog.setWindowTitle(use == NameUse::SaveAs ? tr("Save As") : tr("Rename"));
    const UserProfiles profiles(ui->comboBox);
    const QString proposal = proposeProfileName(
        shownProfile.name, [&profiles](const QString &name) { return !profiles.nameProblem(name).isEmpty(); });
    if (!proposal.isEmpty())
        nameDialog.propose(proposal);
    nameDialog.exec();
}

// A refused name is told on the prompt, which stays open. Save As stores the
// shown choices in the new profile; Rename keeps the old profile's file as it
// is. The chooser shows the new profile only once it exists; OK then gives it
// to the job.
void settingDialog::okBtn_clicked(const QString &name)
{
    UserProfiles profiles(ui->comboBox);
    const QString problem = profiles.nameProblem(name);
    if (!problem.isEmpty()) {
        QMessageBox::information(&nameDialog, tr("Warning"), problem);
        return;
    }
    nameDialog.accept();
    const bool renaming = nameUse == NameUse::Rename;
    const std::optional<PickedProfile> made =
        renaming ? profiles.rename(shownProfile, name) : profiles.create(shownProfile, name);
    if (!made) {
        QMessageBox::warning(this, renaming ? tr("Rename") : tr("Save As"), profiles.error());
        return;
    }
    shownProfile = *made;
    setChooserDisplay(made->name, QIcon(made->picture));
    updateSaveState();
    if (!renaming)
        saveProfile();
}

// After a deletion the dialog shows the newest recent profile, or else the
// catalogue's first.
void settingDialog::removeClicked()
{
    if (QMessageBox::question(this, tr("Information"), tr("Are you sure you want delete this?"),
                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        != QMessageBox::Ok)
        return;
    ComboBox *chooser = ui->comboBox;
    if (!chooser->removedefined()) {
        QMessageBox::warning(this, tr("Del"), chooser->listFileError());
        return;
    }
    const ProfileList next =
        chooser->catalogueModel()->entries(GroupKey::Recent) + chooser->catalogueModel()->entries(GroupKey::All);
    if (!next.isEmpty())
        showProfile(pickedProfile(*next.first()));
}

void settingDialog::saveProfile()
{
    if (!writeProfileSettings(profilesFolder(), shownProfile.fileName, shownSettings()))
        QMessageBox::warning(this, tr("Save"), tr("The profile could not be saved."));
}

// ---- Language ----

// The chooser lists the catalogue in the saved language, English when none
// is saved.
void settingDialog::setDialogLanguage()
{
    ui->comboBox->loadCatalogue(catalogueLanguage(savedLanguage()));
    relabelInSavedLanguage([this] {
        ui->retranslateUi(this);
        retranslateTexts();
    });
}

void settingDialog::retranslateTexts()
{
    setWindowTitle(tr("Settings"));
    renameAction->setText(tr("Rename"));
    delAction->setText(tr("Del"));
    updateSaveState();
    nameDialog.retranslateTexts();
}
