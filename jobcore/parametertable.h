#pragma once
// The nine encoder parameters of a job, each declared once: its encoder
// option, where a job's choice, its saved indexes, its output properties and
// a profile file keep it, and how its chosen text becomes what they hold.
// Everything that goes over the parameters one by one looks its row up here.
#include "jobproperties.h"
#include "parameter.h"
#include "reasontext.h"

#include <QString>
#include <QStringList>
#include <optional>

// A job's saved indexes: the device category, the output format, then each
// parameter at its row's savedIndex.
constexpr int savedCategoryEntry = 0;
constexpr int savedFormatEntry = 1;
constexpr int savedIndexCount = 2 + int(parameterCount);

// What "Auto" stands for in a job's output properties.
struct JobSource {
    QString frameSize; // "640x480"; empty for sound alone
    QString frameRate; // "25"
    QString bitrate;   // video kbit/s, "1200"
};

// How a profile's value list finds its default item.
enum class DefaultMatch {
    Plain,     // the item equal to the default, else the last item that contains it
    FrameRate, // the same, an item also compared without its unit "fps"
    Channels,  // the item equal to the default, else "1", "2" and "5.1" (or "6") by position
};

// Where a profile file keeps a parameter: the codec part ("vcodec" or
// "acodec") and, in the part's chosen preset, the value element. A codec is
// kept by the part itself: its presets are the list. A parameter without a
// part is not kept by profiles.
struct ProfileElement {
    const char *codecPart = nullptr;
    const char *valueTag = nullptr; // none for the codec
    DefaultMatch match = DefaultMatch::Plain;
    // The chosen text as the element stores it; none: the text as it is.
    QString (*storedText)(const QString &text) = nullptr;
};

// A value the user may type into the parameter's box in place of the
// profile's items: what it becomes, and when it cannot be used, what the
// settings dialog tells (a title and the problem with the typed text, both
// in the dialog's translation context).
struct TypedValue {
    std::optional<QString> (*value)(const QString &text) = nullptr; // none: nothing can be typed
    const char *title = nullptr;
    ReasonText (*problem)(const QString &text) = nullptr;
};

struct ParameterRow {
    Parameter parameter;
    const char *option;       // the encoder option the values follow
    const char *absentOption; // what stands in place of the options without a value; none: nothing
    int savedIndex;           // the position in a job's saved indexes
    const char *comboName;    // the parameter's combo in the windows' forms
    bool video;               // sound alone leaves it nothing to do
    // The option's values for a chosen text, the value first; no value, an
    // empty one or "Auto" leaves the option out.
    QStringList (*optionValues)(const QString &text, const JobSource &source);
    // The output property the chosen text gives the job, and its value; none
    // for the parameters whose property follows the whole argument list (see
    // writtenoutput.h) or that have none.
    QString JobProperties::*outputProperty;
    QString (*propertyValue)(const QString &text, const JobSource &source);
    ProfileElement profile;
    TypedValue typed;
};

const ParameterRow &parameterRow(Parameter parameter);
// Whether profile files keep the parameter (all but the aspect).
bool keptByProfiles(Parameter parameter);
// Whether the user may type a value of his own (the size and the video bitrate).
bool typable(Parameter parameter);
