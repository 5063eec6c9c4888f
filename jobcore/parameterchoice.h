#pragma once
// A job's parameter choice as a plain value: the profile file it came from
// and, for each of the eleven combos, the chosen entry's text and index.
#include "parameter.h"

#include <QString>
#include <QStringList>
#include <array>

// One combo's chosen text and index (-1: no current item).
struct ComboChoice {
    QString text;
    int index = -1;

    bool operator==(const ComboChoice &other) const { return text == other.text && index == other.index; }
};

// The eleven combos: the device category, the output format and the nine
// parameters. A job keeps them as two lists, its saved indexes and its texts:
// the category, the format, then each parameter at the place its row of the
// parameter table gives it (see parametertable.h).
struct ParameterChoice {
    QString profileFile; // in "profiles/"; empty while none was applied
    ComboChoice ProfileDevice;
    ComboChoice ProfileDetails;
    std::array<ComboChoice, parameterCount> parameters; // by Parameter

    ComboChoice &of(Parameter parameter) { return parameters[std::size_t(parameter)]; }
    const ComboChoice &of(Parameter parameter) const { return parameters[std::size_t(parameter)]; }

    bool operator==(const ParameterChoice &other) const
    {
        return profileFile == other.profileFile && texts() == other.texts() && savedIndexes() == other.savedIndexes();
    }

    // The eleven current indexes as decimal texts, in saved-index order.
    QStringList savedIndexes() const;
    // The eleven chosen texts, in the same order.
    QStringList texts() const;
    // The choice a job keeps as these lists; a missing index reads -1, a
    // missing text empty.
    static ParameterChoice fromSaved(const QString &profileFile, const QStringList &savedIndexes,
                                     const QStringList &texts);
};
