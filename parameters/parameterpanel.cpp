/*
 * Keeps a set of combos in step with one job's parameter choice. Each slot first reads the job's
 * values and, through readChoiceProfile, the choice's profile file again. It then computes new
 * values with the functions of profilechoice.h, stores them on the job, and refills every combo
 * from the new choice, so the combos show only what was stored.
 */
#include "parameterpanel.h"

#include "catalogue/programfolders.h"
#include "jobs/jobrow.h"
#include "parameters/jobchoices.h"

#include <QComboBox>
#include <QTreeWidgetItem>

void showParameterChoice(const std::optional<ProfileParameters> &profile, const ParameterChoice &choice,
                         const ParameterCombos &combos)
{
    for (const Parameter parameter : allParameters) {
        const ComboChoice &chosen = choice.of(parameter);
        // Without a profile, an empty ProfileParameters leaves every list empty except the aspect
        // list, which parameterItems supplies.
        QStringList items = parameterItems(profile.value_or(ProfileParameters()), parameter);
        int current = chosen.index;
        // For example, items {"128K", "192K"} with chosen index 1 and text "160K" differ, so
        // "160K" is appended as item 2 and made current. An index out of range reads as an empty
        // item. An empty chosen text keeps the stored index as it is, even -1.
        if (!chosen.text.isEmpty() && items.value(chosen.index) != chosen.text) {
            current = int(items.size());
            items << chosen.text;
        }
        QComboBox *combo = combos.of(parameter);
        // Clearing first keeps items of the previous job from staying in the combo.
        combo->clear();
        combo->addItems(items);
        combo->setCurrentIndex(current);
    }
}

std::optional<ProfileParameters> readChoiceProfile(const ParameterChoice &choice)
{
    // A choice without a profile file reads nothing.
    if (choice.profileFile.isEmpty())
        return std::nullopt;
    return readProfileParameters(profilesFolder(), choice.profileFile);
}

ParameterPanel::ParameterPanel(const ParameterCombos &combos)
    : combos(combos)
{
}

void ParameterPanel::showJob(const QTreeWidgetItem *job)
{
    const ParameterChoice choice = JobRow::of(job).parameterChoice();
    showParameterChoice(readChoiceProfile(choice), choice, combos);
}

bool ParameterPanel::changeParameter(QTreeWidgetItem *job, Parameter parameter, int index)
{
    const JobParameterValues values = jobParameterValues(job);
    const std::optional<ProfileParameters> profile = readChoiceProfile(values.choice);
    const ProfileParameters lists = profile.value_or(ProfileParameters());
    // An index past the end of the offered list returns before anything is stored.
    if (index >= parameterItems(lists, parameter).size())
        return false;
    const ParameterChoice choice = withParameterIndex(lists, values.choice, parameter, index);
    storeJobParameterValues(job, withParameter(values, choice, parameter));
    // Reuses the profile already read instead of reading the file again.
    showParameterChoice(profile, choice, combos);
    return true;
}

void ParameterPanel::applyProfile(QTreeWidgetItem *job, const PickedProfile &profile,
                                  const ProfileParameters &parameters)
{
    setJobProfile(job, profile);
    const JobParameterValues values = withProfile(jobParameterValues(job), parameters, profile.fileName);
    storeJobParameterValues(job, values);
    showParameterChoice(parameters, values.choice, combos);
}

void ParameterPanel::applyChoice(QTreeWidgetItem *job, const ParameterChoice &choice)
{
    const std::optional<ProfileParameters> profile = readChoiceProfile(choice);
    // An unreadable profile gives an empty extension, so the output path and format stay as they
    // are.
    storeJobParameterValues(job, withChoice(jobParameterValues(job), choice, profile ? profile->extension : QString()));
    showParameterChoice(profile, choice, combos);
}
