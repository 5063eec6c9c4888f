#pragma once
// A job's parameter choice as a plain value: the profile file it came from
// and, for each of the eleven combos, the chosen entry's text and index.
#include <QString>
#include <QStringList>

// One combo's chosen text and index (-1: no current item).
struct ComboChoice {
    QString text;
    int index = -1;

    bool operator==(const ComboChoice &other) const { return text == other.text && index == other.index; }
};

// The eleven combos by their names in the windows. A job keeps them as two
// lists, its saved indexes and its texts: the device category, the output
// format, then each parameter at the place its row of the parameter table
// gives it (see parametertable.h).
struct ParameterChoice {
    QString profileFile; // in "profiles/"; empty while none was applied
    ComboChoice ProfileDevice;
    ComboChoice ProfileDetails;
    ComboChoice Vcodec;
    ComboChoice VSize;
    ComboChoice VBitrate;
    ComboChoice VframeRate;
    ComboChoice Vaspect;
    ComboChoice Acodec;
    ComboChoice ASamplerate;
    ComboChoice ABitrate;
    ComboChoice AChannels;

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
