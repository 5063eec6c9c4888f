#include "parameteroptions.h"

#include "codectables.h"
#include "jobparameters.h"

namespace {
const QString autoText = QStringLiteral("Auto");
const QString outputOverwrite = QStringLiteral("-y");
const QString noVideo = QStringLiteral("-vn");
const QString videoCodecOption = QStringLiteral("-vcodec");
const QString audioCodecOption = QStringLiteral("-acodec");
// Options that belong to a video codec and follow its name.
const QStringList videoCodecExtras = {QStringLiteral("-fpre"), QStringLiteral("-threads")};

QString optionName(Parameter parameter)
{
    switch (parameter) {
    case Parameter::VSize: return QStringLiteral("-s");
    case Parameter::VBitrate: return QStringLiteral("-b:v");
    case Parameter::VframeRate: return QStringLiteral("-r");
    case Parameter::Vaspect: return QStringLiteral("-aspect");
    case Parameter::Vcodec: return videoCodecOption;
    case Parameter::Acodec: return audioCodecOption;
    case Parameter::ASamplerate: return QStringLiteral("-ar");
    case Parameter::ABitrate: return QStringLiteral("-ab");
    case Parameter::AChannels: return QStringLiteral("-ac");
    }
    return QString();
}

QStringList pair(Parameter parameter, const QString &value)
{
    if (value.isEmpty() || value == autoText)
        return {};
    return {optionName(parameter), value};
}

QStringList videoCodecGroup(const QString &text)
{
    const QStringList codec = videoCodecArguments(text);
    return codec.isEmpty() ? QStringList{noVideo} : QStringList{videoCodecOption} + codec;
}

// Where the parameter's options stand in 'arguments' and how many elements
// they take; a length of 0 when they are missing.
struct Span {
    qsizetype at = -1;
    qsizetype length = 0;
};

// Parameter options are looked for after "-y" only, so that an input path
// that looks like an option is never taken for one.
qsizetype findOption(const QStringList &arguments, const QString &option)
{
    return arguments.indexOf(option, arguments.indexOf(outputOverwrite) + 1);
}

// A value stands after the option unless the option is right before the output.
bool hasValueAfter(const QStringList &arguments, qsizetype option)
{
    return option + 1 < arguments.size() - 1;
}

Span videoCodecSpan(const QStringList &arguments)
{
    const qsizetype at = findOption(arguments, videoCodecOption);
    if (at < 0) {
        const qsizetype without = findOption(arguments, noVideo);
        return without < 0 ? Span() : Span{without, 1};
    }
    if (!hasValueAfter(arguments, at))
        return {at, 1};
    qsizetype next = at + 2;
    while (next < arguments.size() - 1 && videoCodecExtras.contains(arguments[next]))
        next += hasValueAfter(arguments, next) ? 2 : 1;
    return {at, next - at};
}

Span optionSpan(const QStringList &arguments, Parameter parameter)
{
    if (parameter == Parameter::Vcodec)
        return videoCodecSpan(arguments);
    const qsizetype at = findOption(arguments, optionName(parameter));
    if (at < 0 || at == arguments.size() - 1)
        return {};
    return {at, hasValueAfter(arguments, at) ? 2 : 1};
}

// Where a missing parameter's options go.
qsizetype insertionPoint(const QStringList &arguments, Parameter parameter)
{
    if (parameter == Parameter::ABitrate) {
        const Span audioCodec = optionSpan(arguments, Parameter::Acodec);
        if (audioCodec.length > 0)
            return audioCodec.at + audioCodec.length;
    }
    return arguments.indexOf(outputOverwrite) + 1;
}
}

QStringList parameterOptions(Parameter parameter, const QString &text, const JobSource &source)
{
    switch (parameter) {
    case Parameter::VSize:
        return pair(parameter, JobParameters::outputFrameSize(text, source.frameSize));
    case Parameter::VframeRate:
        return pair(parameter, text.left(text.indexOf(QLatin1String("fps"))));
    case Parameter::Vaspect:
        return text == QLatin1String("default") ? QStringList() : pair(parameter, text);
    case Parameter::Vcodec:
        return videoCodecGroup(text);
    case Parameter::Acodec:
        return pair(parameter, audioCodecName(text));
    case Parameter::AChannels:
        return pair(parameter, JobParameters::channelCount(text));
    case Parameter::VBitrate:
    case Parameter::ASamplerate:
    case Parameter::ABitrate:
        return pair(parameter, text);
    }
    return {};
}

QStringList parameterSection(const ParameterChoice &choice, const JobSource &source)
{
    const std::pair<Parameter, const ComboChoice *> order[] = {
        {Parameter::VSize, &choice.VSize},       {Parameter::VBitrate, &choice.VBitrate},
        {Parameter::VframeRate, &choice.VframeRate}, {Parameter::Vaspect, &choice.Vaspect},
        {Parameter::Vcodec, &choice.Vcodec},     {Parameter::Acodec, &choice.Acodec},
        {Parameter::ASamplerate, &choice.ASamplerate}, {Parameter::ABitrate, &choice.ABitrate},
        {Parameter::AChannels, &choice.AChannels}};
    QStringList section;
    for (const auto &[parameter, combo] : order)
        section << parameterOptions(parameter, combo->text, source);
    return section;
}

QStringList withParameterSection(const QStringList &arguments, const QStringList &section)
{
    const qsizetype overwrite = arguments.indexOf(outputOverwrite);
    if (overwrite < 0 || overwrite == arguments.size() - 1)
        return arguments;
    return arguments.mid(0, overwrite + 1) + section + arguments.mid(arguments.size() - 1);
}

QStringList withParameterOptions(const QStringList &arguments, Parameter parameter, const QStringList &options)
{
    if (arguments.indexOf(outputOverwrite) < 0)
        return arguments;
    QStringList changed = arguments;
    const Span old = optionSpan(changed, parameter);
    qsizetype at = old.at;
    if (old.length > 0)
        changed.remove(old.at, old.length);
    else
        at = insertionPoint(changed, parameter);
    for (const QString &element : options)
        changed.insert(at++, element);
    return changed;
}

QString outputPropertyValue(Parameter parameter, const QString &text, const JobSource &source)
{
    switch (parameter) {
    case Parameter::VBitrate:
        return JobParameters::outputVideoBitrate(text, source.bitrate);
    case Parameter::VframeRate:
        return JobParameters::outputFrameRate(text, source.frameRate);
    case Parameter::Vcodec:
        return text;
    case Parameter::Acodec:
        return audioCodecName(text);
    case Parameter::VSize:
    case Parameter::ABitrate:
    case Parameter::Vaspect:
    case Parameter::ASamplerate:
    case Parameter::AChannels:
        return QString();
    }
    return QString();
}
