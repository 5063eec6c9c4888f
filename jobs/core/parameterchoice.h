#pragma once
// The current choices of the main window's hidden parameter combos, as plain
// values, for the code that builds a job from them.
#include <QString>
#include <QStringList>

// One combo's current text and index (-1: no current item).
struct ComboChoice {
    QString text;
    int index = -1;
};

// The eleven combos by their names in the window, in the order of a job's
// saved indexes.
struct ParameterChoice {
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

    // The eleven current indexes as decimal texts.
    QStringList savedIndexes() const
    {
        QStringList indexes;
        for (const ComboChoice *combo : {&ProfileDevice, &ProfileDetails, &Vcodec, &VSize, &VBitrate, &VframeRate,
                                         &Vaspect, &Acodec, &ASamplerate, &ABitrate, &AChannels})
            indexes << QString::number(combo->index);
        return indexes;
    }
};
