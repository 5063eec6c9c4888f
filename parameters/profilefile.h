#pragma once
// The parameter part of a profile file: the video and audio codecs a profile
// offers and, for the default codecs, the choice lists and defaults of their
// parameters. The main window's hidden parameter panel and the settings dialog
// read it into their eight codec and parameter combos.
#include "jobcore/parameterchoice.h"
#include "jobcore/parametertable.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

struct ParameterCombos;

// What one combo is to offer, and which item is current (-1: none).
struct ProfileChoices {
    QStringList items;
    int current = -1;

    bool operator==(const ProfileChoices &other) const { return items == other.items && current == other.current; }
};

// A profile's parameter part, read into plain values.
struct ProfileParameters {
    // By parameter. A codec's list holds its preset names, one empty item
    // when the profile has no presets; the lists of a parameter that profiles
    // do not keep (the aspect) stay empty.
    std::array<ProfileChoices, std::size(allParameters)> lists;
    QString extension; // the output extension as written (no dot, any case); empty when the file has none

    ProfileChoices &of(Parameter parameter) { return lists[std::size_t(parameter)]; }
    const ProfileChoices &of(Parameter parameter) const { return lists[std::size_t(parameter)]; }
};

// Reads the file 'fileName' in 'profilesFolder'. Nothing is returned when the
// name is refused (isProfileFileName of the catalogue's name rule) or the file cannot be read or parsed; the reason goes to the
// debug output. Parts missing from the file are no failure: their lists stay
// empty (a codec list holds one empty item).
std::optional<ProfileParameters> readProfileParameters(const QString &profilesFolder, const QString &fileName);

// Empties the combos of the eight parameters profiles keep and fills them
// from 'parameters'.
void showProfileParameters(const ProfileParameters &parameters, const ParameterCombos &combos);

// Writes the chosen texts of the eight parameters profiles keep into the
// profile file 'fileName' in 'profilesFolder': each codec part's "default" and
// the values of the preset of that name (a frame rate without its unit "fps";
// the channels "Mono", "Stereo" or "5.1", another text leaves the stored one). A codec
// part without that preset is left as it is. A size or video bitrate that is
// not among its element's items (typed by the user) is added to them, so that
// the file reads back as written. Everything else of the file stays.
// The file is replaced whole or not at all; false when it could not be read,
// parsed or written.
bool writeProfileSettings(const QString &profilesFolder, const QString &fileName, const ParameterChoice &choice);
