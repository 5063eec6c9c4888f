/*
 * Converts a ParameterChoice to and from the two parallel lists a job saves. Both lists are
 * ordered by one position table, so entry n of each describes the same combo.
 */
#include "parameterchoice.h"

#include "parametertable.h"

#include <array>

namespace {
// The eleven combos of 'choice' in saved-index order.
template <typename Choice>
auto inSavedOrder(Choice &choice)
{
    // The array holds pointers, so fromSaved can write through them. Each parameter's position
    // comes from its table row; the category and format sit at their fixed entries.
    std::array<decltype(&choice.ProfileDevice), savedIndexCount> combos{};
    combos[savedCategoryEntry] = &choice.ProfileDevice;
    combos[savedFormatEntry] = &choice.ProfileDetails;
    for (const Parameter parameter : allParameters)
        combos[parameterRow(parameter).savedIndex] = &choice.of(parameter);
    return combos;
}
}

QStringList ParameterChoice::savedIndexes() const
{
    QStringList indexes;
    for (const ComboChoice *combo : inSavedOrder(*this))
        indexes << QString::number(combo->index);
    return indexes;
}

QStringList ParameterChoice::texts() const
{
    QStringList texts;
    for (const ComboChoice *combo : inSavedOrder(*this))
        texts << combo->text;
    return texts;
}

ParameterChoice ParameterChoice::fromSaved(const QString &profileFile, const QStringList &savedIndexes,
                                           const QStringList &texts)
{
    ParameterChoice choice;
    choice.profileFile = profileFile;
    const auto combos = inSavedOrder(choice);
    for (int entry = 0; entry < savedIndexCount; ++entry)
        *combos[entry] = {texts.value(entry), savedIndexes.value(entry, QStringLiteral("-1")).toInt()};
    return choice;
}
