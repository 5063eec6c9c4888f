#pragma once
// The parameter panel: the nine parameter combos of a window, which show one
// job's parameter choice, and the work of their slots. Every change goes to
// the job through the functions of profilechoice.h; the combos are never
// read back.
#include "parameters/parametercombos.h"
#include "parameters/pickedprofile.h"
#include "parameters/profilechoice.h"

#include <optional>

class QTreeWidgetItem;

// Each combo offers its parameter's items under the profile and shows the
// chosen one; a chosen text that is not among them (typed by the user) is
// added. Without a profile each combo but the aspect offers the chosen text
// alone.
void showParameterChoice(const std::optional<ProfileParameters> &profile, const ParameterChoice &choice,
                         const ParameterCombos &combos);

// The profile file of the choice, read from the profiles folder.
std::optional<ProfileParameters> readChoiceProfile(const ParameterChoice &choice);

class ParameterPanel {
public:
    explicit ParameterPanel(const ParameterCombos &combos);

    // The combos show the job's choice.
    void showJob(const QTreeWidgetItem *job);

    // The parameter takes the item at 'index' on the job; false, with the job
    // unchanged, when the index is not among the items its profile offers
    // (none but the aspects when the profile cannot be read).
    bool changeParameter(QTreeWidgetItem *job, Parameter parameter, int index);

    // The profile's defaults become the job's choice and its Profile cell
    // shows the profile.
    void applyProfile(QTreeWidgetItem *job, const PickedProfile &profile, const ProfileParameters &parameters);

    // A whole choice, as the settings dialog left it, becomes the job's.
    void applyChoice(QTreeWidgetItem *job, const ParameterChoice &choice);

private:
    ParameterCombos combos;
};
