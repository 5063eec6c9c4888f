/*
 * Declares one row per Parameter: its encoder option, saved position and combo name, plus the
 * function pointers that turn a combo text into option values, an output property and a profile's
 * stored text. Two compile-time checks hold the table to the rules the lookups depend on.
 * parameterRow indexes the array by the enum value, and the saved lists need each row at its own
 * entry after the category and format. The query functions read a row's optional parts, where a
 * null pointer means the part is absent.
 */
#include "parametertable.h"

#include "codectables.h"
#include "jobparameters.h"
#include "typedvalues.h"

namespace {
QStringList valueOf(const QString &value)
{
    return {value};
}

// "Mono" and "Stereo" are stored as their channel counts; another text than
// "5.1" leaves the stored one.
QString storedChannels(const QString &text)
{
    if (text == QLatin1String("Mono"))
        return QStringLiteral("1");
    if (text == QLatin1String("Stereo"))
        return QStringLiteral("2");
    // "Mono" stores "1", "Stereo" "2", "5.1" itself, and any other text an empty one.
    return text == QLatin1String("5.1") ? text : QString();
}

constexpr const char *typedContext = "settingDialog";

// The problem text fills in the smallest and largest frame side, so the message follows those
// limits.
constexpr TypedValue typedSize = {
    typedFrameSize, QT_TRANSLATE_NOOP("settingDialog", "Video Size"), [](const QString &text) {
        return ReasonText(typedContext,
                          QT_TRANSLATE_NOOP("settingDialog",
                                            "The video size \"%1\" cannot be used. Type two even numbers from %2 to "
                                            "%3, such as 1280x720."),
                          {text, QString::number(smallestFrameSide), QString::number(largestFrameSide)});
    }};
constexpr TypedValue typedBitrate = {
    typedVideoBitrate, QT_TRANSLATE_NOOP("settingDialog", "Video Bitrate"), [](const QString &text) {
        return ReasonText(typedContext,
                          QT_TRANSLATE_NOOP("settingDialog", "The video bitrate \"%1\" cannot be used. Type a "
                                                             "number of kbit/s, such as 1500K."),
                          {text});
    }};

// In the order of Parameter.
constexpr ParameterRow parameterTable[] = {
    {Parameter::VSize, "-s", nullptr, 3, "VSize", true,
     [](const QString &text, const JobSource &source) {
         return valueOf(JobParameters::outputFrameSize(text, source.frameSize));
     },
     nullptr, nullptr, {"vcodec", "size"}, typedSize},
    {Parameter::VBitrate, "-b:v", nullptr, 4, "VBitrate", true,
     [](const QString &text, const JobSource &) { return valueOf(text); }, &JobProperties::outputVideoBitrate,
     [](const QString &text, const JobSource &source) { return JobParameters::outputVideoBitrate(text, source.bitrate); },
     {"vcodec", "bitrate"}, typedBitrate},
    {Parameter::VframeRate, "-r", nullptr, 5, "VframeRate", true,
     [](const QString &text, const JobSource &) { return valueOf(text.left(text.indexOf(QLatin1String("fps")))); },
     &JobProperties::outputFrameRate,
     [](const QString &text, const JobSource &source) {
         // The option value above is the text before "fps": "25fps" gives "25", and a text without
         // "fps" stays whole because left(-1) returns all of it. The property is worked out
         // against the source's frame rate.
         return JobParameters::outputFrameRate(text, source.frameRate);
     },
     {"vcodec", "frame_rate", DefaultMatch::FrameRate, JobParameters::withoutFrameRateUnit}, {}},
    {Parameter::Vaspect, "-aspect", nullptr, 6, "Vaspect", true,
     [](const QString &text, const JobSource &) {
         // "default" gives no values, so "-aspect" is left out. This row also has no profile
         // element, which makes keptByProfiles false for it.
         return text == QLatin1String("default") ? QStringList() : valueOf(text);
     },
     nullptr, nullptr, {}, {}},
    {Parameter::Vcodec, "-vcodec", "-vn", 2, "Vcodec", true,
     [](const QString &text, const JobSource &) { return videoCodecArguments(text); }, &JobProperties::outputVideoCodec,
     [](const QString &text, const JobSource &) { return text; }, {"vcodec"}, {}},
    {Parameter::Acodec, "-acodec", nullptr, 7, "Acodec", false,
     [](const QString &text, const JobSource &) { return valueOf(audioCodecName(text)); },
     &JobProperties::outputAudioCodec, [](const QString &text, const JobSource &) { return audioCodecName(text); },
     {"acodec"}, {}},
    {Parameter::ASamplerate, "-ar", nullptr, 8, "ASamplerate", false,
     [](const QString &text, const JobSource &) { return valueOf(text); }, nullptr, nullptr,
     {"acodec", "sample_rate"}, {}},
    {Parameter::ABitrate, "-ab", nullptr, 9, "ABitrate", false,
     [](const QString &text, const JobSource &) { return valueOf(text); }, nullptr, nullptr, {"acodec", "bitrate"}, {}},
    {Parameter::AChannels, "-ac", nullptr, 10, "AChannels", false,
     [](const QString &text, const JobSource &) { return valueOf(JobParameters::channelCount(text)); }, nullptr,
     nullptr, {"acodec", "channels", DefaultMatch::Channels, storedChannels}, {}},
};

// Row by row in the order of Parameter, which the rows are looked up by.
constexpr bool rowsInParameterOrder()
{
    // The count is checked first, so the loop below never reads past either array.
    if (std::size(parameterTable) != parameterCount)
        return false;
    for (std::size_t row = 0; row < std::size(parameterTable); ++row) {
        // Each row must carry its own enum, and that enum's value must equal the row's index,
        // which parameterRow relies on.
        if (parameterTable[row].parameter != allParameters[row] || static_cast<std::size_t>(allParameters[row]) != row)
            return false;
    }
    return true;
}
static_assert(rowsInParameterOrder(), "the parameter table holds one row per Parameter, in its order");

// Each row at a saved entry of its own, after the category and the format.
constexpr bool savedEntriesEachOnce()
{
    // The category and format entries are taken first, so a row at 0 or 1 fails as a clash. With
    // nine rows, the entries 2 to 10 must each be used exactly once.
    bool taken[savedIndexCount] = {};
    taken[savedCategoryEntry] = true;
    taken[savedFormatEntry] = true;
    for (const ParameterRow &row : parameterTable) {
        if (row.savedIndex < 0 || row.savedIndex >= savedIndexCount || taken[row.savedIndex])
            return false;
        taken[row.savedIndex] = true;
    }
    return true;
}
static_assert(savedEntriesEachOnce(), "every parameter has a saved entry of its own");
}

const ParameterRow &parameterRow(Parameter parameter)
{
    // Sound only because the static_asserts above tie each enum value to its index.
    return parameterTable[static_cast<int>(parameter)];
}

bool keptByProfiles(Parameter parameter)
{
    // The codec part marks that a profile holds the parameter; an empty profile element has none.
    return parameterRow(parameter).profile.codecPart != nullptr;
}

bool typable(Parameter parameter)
{
    return parameterRow(parameter).typed.value != nullptr;
}

