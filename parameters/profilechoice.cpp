#include "profilechoice.h"

#include "jobcore/jobarguments.h"
#include "jobcore/writtenoutput.h"
#include "parameters/outputname.h"

#include <QRegularExpression>

namespace {
// The parameters in the order of a job's saved indexes.
constexpr Parameter savedIndexOrder[] = {Parameter::Vcodec,      Parameter::VSize,    Parameter::VBitrate,
                                         Parameter::VframeRate,  Parameter::Vaspect,  Parameter::Acodec,
                                         Parameter::ASamplerate, Parameter::ABitrate, Parameter::AChannels};

const ProfileChoices *listOf(const ProfileParameters &profile, Parameter parameter)
{
    switch (parameter) {
    case Parameter::VSize: return &profile.VSize;
    case Parameter::VBitrate: return &profile.VBitrate;
    case Parameter::VframeRate: return &profile.VframeRate;
    case Parameter::Vcodec: return &profile.Vcodec;
    case Parameter::Acodec: return &profile.Acodec;
    case Parameter::ASamplerate: return &profile.ASamplerate;
    case Parameter::ABitrate: return &profile.ABitrate;
    case Parameter::AChannels: return &profile.AChannels;
    case Parameter::Vaspect: return nullptr;
    }
    return nullptr;
}

// The output property a parameter writes; none for those that write none and
// for those the whole list gives (see asWritten).
QString JobProperties::*outputProperty(Parameter parameter)
{
    switch (parameter) {
    case Parameter::VBitrate: return &JobProperties::outputVideoBitrate;
    case Parameter::VframeRate: return &JobProperties::outputFrameRate;
    case Parameter::Vcodec: return &JobProperties::outputVideoCodec;
    case Parameter::Acodec: return &JobProperties::outputAudioCodec;
    case Parameter::VSize:
    case Parameter::ABitrate:
    case Parameter::Vaspect:
    case Parameter::ASamplerate:
    case Parameter::AChannels:
        return nullptr;
    }
    return nullptr;
}

JobSource sourceOf(const JobProperties &properties)
{
    return {properties.sourceFrameSize, properties.sourceFrameRate, properties.sourceBitrate};
}

void writeOutputProperty(JobProperties &properties, Parameter parameter, const QString &text)
{
    if (QString JobProperties::*field = outputProperty(parameter))
        properties.*field = outputPropertyValue(parameter, text, sourceOf(properties));
}

// The output properties as the encoder writes them, and the size they make.
void fitAndEstimate(JobParameterValues &job, const QString &workingFolder)
{
    job.properties = asWritten(job.properties, job.arguments, job.choice.profileFile, workingFolder);
}

ComboChoice itemAt(const QStringList &items, int index)
{
    return {items.value(index), index};
}
}

const QStringList &aspectChoices()
{
    static const QStringList choices = {QStringLiteral("default"), QStringLiteral("4:3"), QStringLiteral("16:9")};
    return choices;
}

QStringList parameterItems(const ProfileParameters &profile, Parameter parameter)
{
    const ProfileChoices *list = listOf(profile, parameter);
    return list ? list->items : aspectChoices();
}

int savedIndexEntry(Parameter parameter)
{
    // The nine parameters follow the category and the format, the codec first.
    switch (parameter) {
    case Parameter::Vcodec: return 2;
    case Parameter::VSize: return 3;
    case Parameter::VBitrate: return 4;
    case Parameter::VframeRate: return 5;
    case Parameter::Vaspect: return 6;
    case Parameter::Acodec: return 7;
    case Parameter::ASamplerate: return 8;
    case Parameter::ABitrate: return 9;
    case Parameter::AChannels: return 10;
    }
    return 2;
}

ComboChoice &choiceOf(ParameterChoice &choice, Parameter parameter)
{
    return *choice.combos()[savedIndexEntry(parameter)];
}

const ComboChoice &choiceOf(const ParameterChoice &choice, Parameter parameter)
{
    return *choice.combos()[savedIndexEntry(parameter)];
}

ParameterChoice profileChoice(const ProfileParameters &profile, const QString &profileFile,
                              const ParameterChoice &job)
{
    ParameterChoice choice = job;
    choice.profileFile = profileFile;
    for (const Parameter parameter : allParameters) {
        if (const ProfileChoices *list = listOf(profile, parameter))
            choiceOf(choice, parameter) = itemAt(list->items, list->current);
    }
    if (choice.Vaspect.index < 0)
        choice.Vaspect = itemAt(aspectChoices(), 0);
    return choice;
}

ParameterChoice withParameterIndex(const ProfileParameters &profile, ParameterChoice choice, Parameter parameter,
                                   int index)
{
    choiceOf(choice, parameter) = itemAt(parameterItems(profile, parameter), index);
    return choice;
}

ParameterChoice withParameterValue(ParameterChoice choice, Parameter parameter, const ComboChoice &value)
{
    choiceOf(choice, parameter) = value;
    return choice;
}

ParameterChoice withSavedIndexes(const ProfileParameters &profile, const QString &profileFile,
                                 const ParameterChoice &job, const QStringList &savedIndexes)
{
    ParameterChoice choice = profileChoice(profile, profileFile, job);
    choice.ProfileDevice.index = savedIndexes.value(0, QStringLiteral("-1")).toInt();
    choice.ProfileDetails.index = savedIndexes.value(1, QStringLiteral("-1")).toInt();
    for (const Parameter parameter : savedIndexOrder) {
        const QString entry = savedIndexes.value(savedIndexEntry(parameter), QStringLiteral("-1"));
        if (entry != QLatin1String("-1"))
            choice = withParameterIndex(profile, choice, parameter, entry.toInt());
    }
    return choice;
}

JobParameterValues withChoice(const JobParameterValues &job, const ParameterChoice &choice, const QString &extension,
                              const QString &workingFolder)
{
    JobParameterValues changed = job;
    changed.choice = choice;
    JobArguments arguments(withParameterSection(job.arguments, parameterSection(choice, sourceOf(job.properties))));
    if (!extension.isEmpty() && !arguments.isEmpty()) {
        arguments.setOutput(withOutputExtension(arguments.output(), extension));
        changed.properties.outputFormat = extension.toUpper();
    }
    changed.arguments = arguments.toStringList();
    for (const Parameter parameter : allParameters)
        writeOutputProperty(changed.properties, parameter, choiceOf(choice, parameter).text);
    fitAndEstimate(changed, workingFolder);
    return changed;
}

JobParameterValues withParameter(const JobParameterValues &job, const ParameterChoice &choice, Parameter parameter,
                                 const QString &workingFolder)
{
    JobParameterValues changed = job;
    changed.choice = choice;
    const QString &text = choiceOf(choice, parameter).text;
    changed.arguments =
        withParameterOptions(changed.arguments, parameter, parameterOptions(parameter, text, sourceOf(job.properties)));
    writeOutputProperty(changed.properties, parameter, text);
    fitAndEstimate(changed, workingFolder);
    return changed;
}

JobParameterValues withProfile(const JobParameterValues &job, const ProfileParameters &profile,
                               const QString &profileFile, const QString &workingFolder)
{
    return withChoice(job, profileChoice(profile, profileFile, job.choice), profile.extension, workingFolder);
}

std::optional<QString> typedFrameSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,5})\\s*[xX]\\s*(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    for (const int side : {match.captured(1).toInt(), match.captured(2).toInt()}) {
        if (side % 2 != 0 || side < smallestFrameSide || side > largestFrameSide)
            return std::nullopt;
    }
    return QStringLiteral("%1x%2").arg(match.captured(1).toInt()).arg(match.captured(2).toInt());
}

std::optional<QString> typedVideoBitrate(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,6})\\s*[kK]?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    const int kilobits = match.hasMatch() ? match.captured(1).toInt() : 0;
    if (kilobits < 1 || kilobits > 100000)
        return std::nullopt;
    return QStringLiteral("%1K").arg(kilobits);
}
