#include "parametertable.h"

#include "codectables.h"
#include "jobparameters.h"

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
    return text == QLatin1String("5.1") ? text : QString();
}

// In the order of Parameter.
const ParameterRow parameterTable[] = {
    {Parameter::VSize, "-s", nullptr, 3, &ParameterChoice::VSize, true, true,
     [](const QString &text, const JobSource &source) {
         return valueOf(JobParameters::outputFrameSize(text, source.frameSize));
     },
     nullptr, nullptr, {"vcodec", "size"}},
    {Parameter::VBitrate, "-b:v", nullptr, 4, &ParameterChoice::VBitrate, true, true,
     [](const QString &text, const JobSource &) { return valueOf(text); }, &JobProperties::outputVideoBitrate,
     [](const QString &text, const JobSource &source) { return JobParameters::outputVideoBitrate(text, source.bitrate); },
     {"vcodec", "bitrate"}},
    {Parameter::VframeRate, "-r", nullptr, 5, &ParameterChoice::VframeRate, true, false,
     [](const QString &text, const JobSource &) { return valueOf(text.left(text.indexOf(QLatin1String("fps")))); },
     &JobProperties::outputFrameRate,
     [](const QString &text, const JobSource &source) {
         return JobParameters::outputFrameRate(text, source.frameRate);
     },
     {"vcodec", "frame_rate", DefaultMatch::FrameRate, JobParameters::withoutFrameRateUnit}},
    {Parameter::Vaspect, "-aspect", nullptr, 6, &ParameterChoice::Vaspect, true, false,
     [](const QString &text, const JobSource &) {
         return text == QLatin1String("default") ? QStringList() : valueOf(text);
     },
     nullptr, nullptr, {}},
    {Parameter::Vcodec, "-vcodec", "-vn", 2, &ParameterChoice::Vcodec, true, false,
     [](const QString &text, const JobSource &) { return videoCodecArguments(text); }, &JobProperties::outputVideoCodec,
     [](const QString &text, const JobSource &) { return text; }, {"vcodec"}},
    {Parameter::Acodec, "-acodec", nullptr, 7, &ParameterChoice::Acodec, false, false,
     [](const QString &text, const JobSource &) { return valueOf(audioCodecName(text)); },
     &JobProperties::outputAudioCodec, [](const QString &text, const JobSource &) { return audioCodecName(text); },
     {"acodec"}},
    {Parameter::ASamplerate, "-ar", nullptr, 8, &ParameterChoice::ASamplerate, false, false,
     [](const QString &text, const JobSource &) { return valueOf(text); }, nullptr, nullptr,
     {"acodec", "sample_rate"}},
    {Parameter::ABitrate, "-ab", nullptr, 9, &ParameterChoice::ABitrate, false, false,
     [](const QString &text, const JobSource &) { return valueOf(text); }, nullptr, nullptr, {"acodec", "bitrate"}},
    {Parameter::AChannels, "-ac", nullptr, 10, &ParameterChoice::AChannels, false, false,
     [](const QString &text, const JobSource &) { return valueOf(JobParameters::channelCount(text)); }, nullptr,
     nullptr, {"acodec", "channels", DefaultMatch::Channels, storedChannels}},
};
static_assert(std::size(parameterTable) == std::size(allParameters));
}

const ParameterRow &parameterRow(Parameter parameter)
{
    return parameterTable[static_cast<int>(parameter)];
}

bool keptByProfiles(Parameter parameter)
{
    return parameterRow(parameter).profile.codecPart != nullptr;
}

ComboChoice &choiceOf(ParameterChoice &choice, Parameter parameter)
{
    return choice.*parameterRow(parameter).choice;
}

const ComboChoice &choiceOf(const ParameterChoice &choice, Parameter parameter)
{
    return choice.*parameterRow(parameter).choice;
}
