/*
 * Builds and edits the parameter part of an encoder argument list, taken to run from just after
 * "-y" up to the last element, which is the output path. Options are searched only past "-y". A
 * Span records where one parameter's group sits, so the group can be removed and replaced in
 * place. withParameterSection rebuilds the whole stretch, while withParameterOptions swaps one
 * group and leaves the rest untouched.
 */
#include "parameteroptions.h"


namespace {
const QString autoText = QStringLiteral("Auto");
const QString outputOverwrite = QStringLiteral("-y");
// Options that belong to a video codec and follow its name.
const QStringList videoCodecExtras = {QStringLiteral("-fpre"), QStringLiteral("-threads")};

QString optionName(Parameter parameter)
{
    return QLatin1String(parameterRow(parameter).option);
}

QString absentOptionName(Parameter parameter)
{
    return QLatin1String(parameterRow(parameter).absentOption);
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
    // Without "-y", indexOf gives -1, so the search starts at 0 and covers the whole list.
    return arguments.indexOf(option, arguments.indexOf(outputOverwrite) + 1);
}

// A value stands after the option unless the option is right before the output.
bool hasValueAfter(const QStringList &arguments, qsizetype option)
{
    // The last element is the output path. For example, with 5 elements an option at 3 has no
    // value, while an option at 2 has one.
    return option + 1 < arguments.size() - 1;
}

Span videoCodecSpan(const QStringList &arguments)
{
    const qsizetype at = findOption(arguments, optionName(Parameter::Vcodec));
    if (at < 0) {
        const qsizetype without = findOption(arguments, absentOptionName(Parameter::Vcodec));
        // Without a codec, a lone "-vn" is a one-element group, so it is replaced like any other.
        return without < 0 ? Span() : Span{without, 1};
    }
    if (!hasValueAfter(arguments, at))
        return {at, 1};
    qsizetype next = at + 2;
    // The group takes in each "-fpre" or "-threads" right after the codec name, with its value.
    // For example, "-vcodec libx264 -threads 0" spans 4 elements.
    while (next < arguments.size() - 1 && videoCodecExtras.contains(arguments[next]))
        next += hasValueAfter(arguments, next) ? 2 : 1;
    return {at, next - at};
}

Span optionSpan(const QStringList &arguments, Parameter parameter)
{
    if (parameter == Parameter::Vcodec)
        return videoCodecSpan(arguments);
    const qsizetype at = findOption(arguments, optionName(parameter));
    // An option text found as the last element is the output path, not an option.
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
    const ParameterRow &row = parameterRow(parameter);
    const QStringList values = row.optionValues(text, source);
    // A missing value leaves the option out. Only the video codec row has an absent option, so
    // only it writes "-vn" instead.
    if (values.isEmpty() || values.first().isEmpty() || values.first() == autoText)
        return row.absentOption ? QStringList{absentOptionName(parameter)} : QStringList();
    return QStringList{optionName(parameter)} + values;
}

QStringList parameterSection(const ParameterChoice &choice, const JobSource &source)
{
    QStringList section;
    for (const Parameter parameter : allParameters)
        section << parameterOptions(parameter, choice.of(parameter).text, source);
    return section;
}

QStringList withParameterSection(const QStringList &arguments, const QStringList &section)
{
    const qsizetype overwrite = arguments.indexOf(outputOverwrite);
    // With no "-y", or "-y" as the last element with no output path after it, nothing is replaced.
    if (overwrite < 0 || overwrite == arguments.size() - 1)
        return arguments;
    // Keeps everything up to and including "-y", then the single last element.
    return arguments.mid(0, overwrite + 1) + section + arguments.mid(arguments.size() - 1);
}

QStringList withParameterOptions(const QStringList &arguments, Parameter parameter, const QStringList &options)
{
    if (arguments.indexOf(outputOverwrite) < 0)
        return arguments;
    QStringList changed = arguments;
    const Span old = optionSpan(changed, parameter);
    qsizetype at = old.at;
    // A found group is replaced at its own position. Otherwise the new options go to the insertion
    // point, and empty options add nothing there.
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
    const ParameterRow &row = parameterRow(parameter);
    return row.propertyValue ? row.propertyValue(text, source) : QString();
}

JobProperties withChosenProperties(JobProperties properties, const ParameterChoice &choice)
{
    const JobSource source{properties.sourceFrameSize, properties.sourceFrameRate, properties.sourceBitrate};
    for (const Parameter parameter : allParameters) {
        // Only rows with an output property field are written; the other fields keep the values
        // they came with.
        if (QString JobProperties::*field = parameterRow(parameter).outputProperty)
            properties.*field = outputPropertyValue(parameter, choice.of(parameter).text, source);
    }
    return properties;
}
