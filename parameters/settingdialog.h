#pragma once
// The profile settings dialog: the profile and the nine encoder parameters of
// one job, which the user changes here. The dialog works on a copy of the
// job's parameter choice, changed through the functions of profilechoice.h;
// the caller takes it back only when it was accepted.
// The device category and output format combos are kept hidden: they hold the
// job's stored choice and decide whether the video parameters apply.
#include "catalogue/model.h"
#include "parameters/parameterpanel.h"
#include "parameters/pickedprofile.h"
#include "parameters/profilefile.h"
#include "parameters/saveasdialog.h"
#include "widgets/skinneddialog.h"

#include <QIcon>
#include <QModelIndex>
#include <memory>

class QAction;
class QComboBox;
namespace Ui {
class settingDialog;
}

class settingDialog : public SkinnedDialog {
    Q_OBJECT
public:
    explicit settingDialog(QWidget *parent = nullptr);
    ~settingDialog() override;

    // The profile whose lists the dialog shows; its defaults become current.
    // False, with the combos as they were, when it cannot be read.
    bool setProfileFile(const QString &fileName);
    // Shows a job's choice as it is. A profile that cannot be read is told,
    // and the job's own values are shown alone.
    void showJobChoice(const ParameterChoice &choice);
    // The profile shown last: its name and picture as the chooser shows them,
    // its file as setProfileFile took it.
    PickedProfile chosenProfile() const { return shownProfile; }

    // The chooser shows this profile; its description and icon name come
    // from the catalogue entry of that name.
    void setChooserDisplay(const QString &text, const QIcon &icon);

    // The working copy, of the profile shown last.
    ParameterChoice chosenChoice() const;

protected:
    // The size and bitrate boxes take a typed value when they lose the focus
    // or Return is pressed in them; Return does not close the dialog.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class NameUse { SaveAs, Rename };

    void connectWidgets();
    void fillDialogCategories();
    void showValuesTranslated(const QList<QComboBox *> &combos);
    void showCategory(const QString &category);
    void showFormat(int index);
    void choose(Parameter parameter, int index);
    std::optional<ComboChoice> typedValue(Parameter parameter, const QString &text);
    bool takeTypedValue(Parameter parameter);
    bool takeTypedValues();
    std::optional<Parameter> typedBoxOf(const QObject *watched) const;
    void showWorking();
    void showProfile(const PickedProfile &profile);
    void acceptTyped();
    void updateSaveState();
    void saveClicked();
    void nameGiven(const QString &name);
    void removeClicked();
    ProfileList profilesInPlaceOf(const QString &kindFile) const;
    void showFirstReadable(const ProfileList &profiles);
    void saveProfile();
    void askForProfileName(NameUse use);
    void setDialogLanguage();
    void retranslateTexts();

    std::unique_ptr<Ui::settingDialog> ui;
    ParameterCombos combos; // found in the form
    ParameterChoice working;
    std::optional<ProfileParameters> shownParameters;  // the lists of the profile shown; none when it cannot be read
    PickedProfile shownProfile;
    ParameterChoice jobChoice;  // the job's choice and profile as the dialog was opened on it
    PickedProfile jobProfile;
    bool userProfileShown = false;  // Save writes the shown profile; otherwise Save As asks for a name
    QAction *saveAsAction;
    QAction *renameAction;
    QAction *delAction;
    SaveAsDialog nameDialog;
    NameUse nameUse = NameUse::SaveAs;  // what the name asked for is for
};
