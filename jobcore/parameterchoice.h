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

// The eleven combos by their names in the windows, in the order of a job's
// saved indexes.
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

    // The eleven combos in saved-index order.
    QList<ComboChoice *> combos()
    {
        return {&ProfileDevice, &ProfileDetails, &Vcodec, &VSize, &VBitrate, &VframeRate,
                &Vaspect,       &Acodec,         &ASamplerate, &ABitrate, &AChannels};
    }
    QList<const ComboChoice *> combos() const
    {
        return {&ProfileDevice, &ProfileDetails, &Vcodec, &VSize, &VBitrate, &VframeRate,
                &Vaspect,       &Acodec,         &ASamplerate, &ABitrate, &AChannels};
    }

    // The eleven current indexes as decimal texts.
    QStringList savedIndexes() const
    {
        QStringList indexes;
        for (const ComboChoice *combo : combos())
            indexes << QString::number(combo->index);
        return indexes;
    }
    // The eleven chosen texts.
    QStringList texts() const
    {
        QStringList texts;
        for (const ComboChoice *combo : combos())
            texts << combo->text;
        return texts;
    }
};
