#include "profilechoice.h"

#include "jobcore/jobarguments.h"
#include "jobcore/writtenoutput.h"
#include "parameters/outputname.h"

namespace {
JobSource sourceOf(const JobProperties &properties)
{
    return {properties.sourceFrameSize, properties.sourceFrameRate, properties.sourceBitrate};
}

void writeOutputProperty(JobProperties &properties, Parameter parameter, const QString &text)
{
    if (QString JobProperties::*field = parameterRow(parameter).outputProperty)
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
    return keptByProfiles(parameter) ? profile.of(parameter).items : aspectChoices();
}

ParameterChoice profileChoice(const ProfileParameters &profile, const QString &profileFile,
                              const ParameterChoice &job)
{
    ParameterChoice choice = job;
    choice.profileFile = profileFile;
    for (const Parameter parameter : allParameters) {
        if (keptByProfiles(parameter))
            choiceOf(choice, parameter) = itemAt(profile.of(parameter).items, profile.of(parameter).current);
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
    choice.ProfileDevice.index = savedIndexes.value(savedCategoryEntry, QStringLiteral("-1")).toInt();
    choice.ProfileDetails.index = savedIndexes.value(savedFormatEntry, QStringLiteral("-1")).toInt();
    for (const Parameter parameter : allParameters) {
        const QString entry = savedIndexes.value(parameterRow(parameter).savedIndex, QStringLiteral("-1"));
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
    changed.properties = withChosenProperties(changed.properties, choice);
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
