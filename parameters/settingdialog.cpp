#include "settingdialog.h"

#include "catalogue/cataloguefiles.h"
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
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardItem>
#include <QToolButton>

namespace {
constexpr QSize chooserIconSize(32, 32);

// Encoder values the dialog shows as a word of the interface language; the
// job's choice keeps the value itself, and that is what a profile saves.
const char *const translatedValues[] = {
    QT_TRANSLATE_NOOP("settingDialog", "default"), QT_TRANSLATE_NOOP("settingDialog", "Auto"),
    QT_TRANSLATE_NOOP("settingDialog", "Mono"), QT_TRANSLATE_NOOP("settingDialog", "Stereo")};

// The parameters whose boxes take a value the user types, in the order of Parameter.
QList<Parameter> typableParameters()
{
    QList<Parameter> parameters;
    for (const Parameter parameter : allParameters) {
        if (typable(parameter))
            parameters << parameter;
    }
    return parameters;
}
}

settingDialog::settingDialog(QWidget *parent)
    : SkinnedDialog(QStringLiteral("skins/default/settingsback.png"), parent)
    , ui(std::make_unique<Ui::settingDialog>())
{
    ui->setupUi(this);
    combos = ParameterCombos::foundIn(*this);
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
    connectWidgets();
    for (const Parameter parameter : typableParameters()) {
        QComboBox *typedBox = combos.of(parameter);
        typedBox->installEventFilter(this);
        typedBox->lineEdit()->installEventFilter(this);
    }

    fillDialogCategories();
    updateSaveState();
    setDialogLanguage();
}

settingDialog::~settingDialog() = default;

void settingDialog::connectWidgets()
{
    connect(ui->saveBtn, &QToolButton::clicked, this, &settingDialog::saveClicked);
    connect(saveAsAction, &QAction::triggered, this, &settingDialog::saveClicked);
    connect(renameAction, &QAction::triggered, this, [this] { askForProfileName(NameUse::Rename); });
    connect(delAction, &QAction::triggered, this, &settingDialog::removeClicked);
    connect(&nameDialog, &SaveAsDialog::ok, this, &settingDialog::nameGiven);
    connect(ui->comboBox, &ComboBox::activatedCom, this,
            [this](const QModelIndex &index) { showProfile(pickedProfile(index)); });
    connect(ui->pushButtonOk, &QPushButton::clicked, this, &settingDialog::acceptTyped);
    connect(ui->pushButtonCancel, &QPushButton::clicked, this, &settingDialog::reject);
    connect(ui->closeButton, &QToolButton::clicked, this, &settingDialog::reject);
    connect(ui->ProfileDevice, &QComboBox::textActivated, this, &settingDialog::showCategory);
    connect(ui->ProfileDetails, &QComboBox::activated, this, &settingDialog::showFormat);
    for (const Parameter parameter : allParameters) {
        connect(combos.of(parameter), &QComboBox::activated, this,
                [this, parameter](int index) { choose(parameter, index); });
    }
}

void settingDialog::showValuesTranslated(const QList<QComboBox *> &combos)
{
    relabelInSavedLanguage([&] {
        for (QComboBox *combo : combos) {
            for (int item = 0; item < combo->count(); ++item) {
                const QString value = combo->itemText(item);
                for (const char *word : translatedValues) {
                    if (value == QLatin1String(word))
                        combo->setItemText(item, tr(word));
                }
            }
        }
    });
}

bool settingDialog::setProfileFile(const QString &fileName)
{
    std::optional<ProfileParameters> parameters = readProfileParameters(profilesFolder(), fileName);
    if (!parameters)
        return false;
    shownParameters = std::move(parameters);
    shownProfile.fileName = fileName;
    working = profileChoice(*shownParameters, fileName, working);
    showWorking();
    updateSaveState();
    return true;
}

void settingDialog::showJobChoice(const ParameterChoice &choice)
{
    jobChoice = choice;
    jobProfile = shownProfile;
    jobProfile.fileName = choice.profileFile;
    working = choice;
    shownProfile.fileName = choice.profileFile;
    shownParameters = readChoiceProfile(choice);
    ui->ProfileDevice->setCurrentIndex(choice.ProfileDevice.index);
    showCategory(ui->ProfileDevice->itemText(choice.ProfileDevice.index));
    ui->ProfileDetails->setCurrentIndex(choice.ProfileDetails.index);
    working.ProfileDetails.index = choice.ProfileDetails.index;
    updateSaveState();
    showWorking();
    if (!shownParameters)
        QMessageBox::warning(this, tr("Load"), tr("The profile \"%1\" cannot be read.").arg(shownProfile.name));
}

ParameterChoice settingDialog::chosenChoice() const
{
    ParameterChoice choice = working;
    choice.profileFile = shownProfile.fileName;
    return choice;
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

// The profile's lists are shown and its defaults become the working choice.
// A profile that cannot be read is reported and leaves the chooser and the
// recent list; the chooser goes back to the profile shown before.
void settingDialog::showProfile(const PickedProfile &profile)
{
    if (!setProfileFile(profile.fileName)) {
        ui->comboBox->listStore().forgetProfile(profile.fileName);
        setChooserDisplay(shownProfile.name, QIcon(shownProfile.picture));
        QMessageBox::warning(this, tr("Load"), tr("The profile \"%1\" cannot be read.").arg(profile.name));
        return;
    }
    setChooserDisplay(profile.name, QIcon(profile.picture));
}

// ---- Category, format and parameters ----

void settingDialog::fillDialogCategories()
{
    ui->ProfileDevice->addItems(deviceCategories());
    ui->ProfileDetails->addItems(outputFormatsOf(ui->ProfileDevice->itemText(0)));
}

void settingDialog::showCategory(const QString &category)
{
    const QStringList formats = outputFormatsOf(category);
    if (!formats.isEmpty()) {
        ui->ProfileDetails->clear();
        ui->ProfileDetails->addItems(formats);
    }
    working.ProfileDevice = {category, ui->ProfileDevice->currentIndex()};
    showFormat(ui->ProfileDetails->currentIndex());
}

void settingDialog::showFormat(int index)
{
    working.ProfileDetails = {ui->ProfileDetails->itemText(index), index};
    showWorking();
}

// The combos show the working choice. Sound alone leaves the video
// parameters nothing to do and offers no aspect.
void settingDialog::showWorking()
{
    const bool video = working.ProfileDevice.index != audioOnlyCategory;
    if (!video)
        working.of(Parameter::Vaspect) = {};
    showParameterChoice(shownParameters, working, combos);
    if (!video)
        combos.of(Parameter::Vaspect)->clear();
    showValuesTranslated(combos.all());
    for (const Parameter parameter : allParameters) {
        if (parameterRow(parameter).video)
            combos.of(parameter)->setEnabled(video);
    }
}

// A pick among the profile's items, or a value typed into the size or the
// bitrate, becomes the working choice; a typed value that cannot be used is
// told and the combo goes back to the working choice.
void settingDialog::choose(Parameter parameter, int index)
{
    if (!shownParameters)
        return;
    const QStringList items = parameterItems(*shownParameters, parameter);
    QComboBox *combo = combos.of(parameter);
    if (index < 0 || index < items.size()) {
        working = withParameterIndex(*shownParameters, working, parameter, index);
    } else if (const std::optional<ComboChoice> typed = typedValue(parameter, combo->itemText(index))) {
        working = withParameterValue(working, parameter, *typed);
    }
    showWorking();
}

std::optional<ComboChoice> settingDialog::typedValue(Parameter parameter, const QString &text)
{
    const TypedValue &typed = parameterRow(parameter).typed;
    if (const std::optional<QString> value = typed.value(text))
        return ComboChoice{*value, int(parameterItems(*shownParameters, parameter).size())};
    QMessageBox::warning(this, tr(typed.title), typed.problem(text).text());
    return std::nullopt;
}

// What is typed in the size or bitrate box becomes the working choice: one
// of the profile's items, or a value of its own once checked. False when it
// cannot be used; that is told and the box shows the working choice again.
bool settingDialog::takeTypedValue(Parameter parameter)
{
    QComboBox *box = combos.of(parameter);
    const QString text = box->currentText();
    if (!shownParameters || text == box->itemText(box->currentIndex()))
        return true;
    const qsizetype listed = parameterItems(*shownParameters, parameter).indexOf(text);
    const std::optional<ComboChoice> typed =
        listed >= 0 ? std::optional<ComboChoice>() : typedValue(parameter, text);
    if (listed >= 0)
        working = withParameterIndex(*shownParameters, working, parameter, int(listed));
    else if (typed)
        working = withParameterValue(working, parameter, *typed);
    showWorking();
    return listed >= 0 || typed;
}

bool settingDialog::takeTypedValues()
{
    for (const Parameter parameter : typableParameters()) {
        if (!takeTypedValue(parameter))
            return false;
    }
    return true;
}

std::optional<Parameter> settingDialog::typedBoxOf(const QObject *watched) const
{
    for (const Parameter parameter : typableParameters()) {
        const QComboBox *box = combos.of(parameter);
        if (watched == box || watched == box->lineEdit())
            return parameter;
    }
    return std::nullopt;
}

// Leaving a box for OK, Save, Cancel or the close corner takes nothing: OK and
// Save take the typed values themselves, and the others keep the job as it was.
bool settingDialog::eventFilter(QObject *watched, QEvent *event)
{
    const std::optional<Parameter> parameter = typedBoxOf(watched);
    if (!parameter)
        return SkinnedDialog::eventFilter(watched, event);
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            takeTypedValue(*parameter);
            return true;
        }
    } else if (event->type() == QEvent::FocusOut) {
        const QWidget *next = QApplication::focusWidget();
        const bool buttonDecides = next == ui->pushButtonOk || next == ui->saveBtn || next == ui->pushButtonCancel
                                   || next == ui->closeButton;
        // A popup or another window taking the focus leaves the box where it is.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        const bool stillThere = reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason;
        if (!buttonDecides && !stillThere)
            takeTypedValue(*parameter);
    }
    return SkinnedDialog::eventFilter(watched, event);
}

// OK takes what the size and bitrate boxes show; a value that cannot be used
// is told and the dialog stays open.
void settingDialog::acceptTyped()
{
    if (takeTypedValues())
        accept();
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

// What the size and bitrate boxes show is taken first, as OK takes it; a
// value that cannot be used is told and nothing is written.
void settingDialog::saveClicked()
{
    if (!takeTypedValues())
        return;
    if (userProfileShown)
        saveProfile();
    else
        askForProfileName(NameUse::SaveAs);
}

// The prompt proposes the shown name with the first free number, "(1)" on.
void settingDialog::askForProfileName(NameUse use)
{
    nameUse = use;
    nameDialog.setWindowTitle(use == NameUse::SaveAs ? tr("Save As") : tr("Rename"));
    const UserProfiles profiles(ui->comboBox->listStore(), *ui->comboBox->catalogueModel());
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
void settingDialog::nameGiven(const QString &name)
{
    UserProfiles profiles(ui->comboBox->listStore(), *ui->comboBox->catalogueModel());
    const QString problem = profiles.nameProblem(name);
    if (!problem.isEmpty()) {
        QMessageBox::warning(&nameDialog, tr("Warning"), problem);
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

// After a deletion the dialog shows the profile the job came with, or when
// that was the deleted one, the shipped profile it was made from.
void settingDialog::removeClicked()
{
    if (QMessageBox::question(this, tr("Information"), tr("Are you sure you want to delete this?"),
                              QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
        != QMessageBox::Ok)
        return;
    ProfileLists &lists = ui->comboBox->listStore();
    const QString deleted = shownProfile.fileName;
    const QString kind = catalogueProfileOfKind(profilesFolder(), deleted);
    if (!lists.removeDefined(ui->comboBox->currentText())) {
        QMessageBox::warning(this, tr("Del"), lists.error());
        return;
    }
    if (!jobProfile.fileName.isEmpty() && jobProfile.fileName != deleted
        && readProfileParameters(profilesFolder(), jobProfile.fileName)) {
        setChooserDisplay(jobProfile.name, QIcon(jobProfile.picture));
        showJobChoice(jobChoice);
        return;
    }
    showFirstReadable(profilesInPlaceOf(kind));
}

// The shipped profile 'kindFile', then (should it be gone) the recent
// profiles, newest first, and the whole catalogue.
ProfileList settingDialog::profilesInPlaceOf(const QString &kindFile) const
{
    const Model *catalogue = ui->comboBox->catalogueModel();
    ProfileList candidates;
    for (const std::shared_ptr<ProfileEntry> &entry : catalogue->entries(GroupKey::All)) {
        if (!kindFile.isEmpty() && pickedProfile(*entry).fileName == kindFile)
            candidates << entry;
    }
    return candidates + catalogue->entries(GroupKey::Recent) + catalogue->entries(GroupKey::All);
}

void settingDialog::showFirstReadable(const ProfileList &profiles)
{
    for (const std::shared_ptr<ProfileEntry> &entry : profiles) {
        const PickedProfile candidate = pickedProfile(*entry);
        if (setProfileFile(candidate.fileName)) {
            setChooserDisplay(candidate.name, QIcon(candidate.picture));
            return;
        }
    }
}

void settingDialog::saveProfile()
{
    if (!writeProfileSettings(profilesFolder(), shownProfile.fileName, working))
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
