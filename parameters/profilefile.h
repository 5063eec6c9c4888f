#pragma once
// The parameter part of a profile file: the video and audio codecs a profile
// offers and, for each codec, the choice lists and defaults of its parameters.
// Both the main window's hidden parameter panel and the settings dialog read it
// into their eight codec and parameter combos.
#include <QString>
#include <optional>

class QComboBox;

// The combos a profile fills, by their object names in the windows.
struct ProfileCombos {
    QComboBox *Vcodec;
    QComboBox *VSize;
    QComboBox *VBitrate;
    QComboBox *VframeRate;
    QComboBox *Acodec;
    QComboBox *ASamplerate;
    QComboBox *ABitrate;
    QComboBox *AChannels;
};

// What a read profile tells besides the combos' items.
struct ProfileDefaults {
    int videoCodecIndex = 0; // the video preset made current, its position in Vcodec
    int audioCodecIndex = 0; // likewise in Acodec
    QString extension;       // the output extension as written (no dot, any case); empty when the file has none
};

// A name that stays inside the profiles folder: it holds neither "/" nor "..".
bool isProfileFileName(const QString &fileName);

// Empties the eight combos, then fills them from the file 'fileName' in
// 'profilesFolder': the codec presets by name, the current presets' value
// lists, each default made current. Nothing is returned, and the combos stay
// empty, when the name is refused or the file cannot be read or parsed; the
// reason goes to the debug output. Parts missing from the file are no failure:
// their combos stay empty (a codec combo holds one empty item).
std::optional<ProfileDefaults> readProfileFile(const QString &profilesFolder, const QString &fileName,
                                               const ProfileCombos &combos);
