/*
 * Pure functions that take a job's choice, arguments and properties by value and return changed
 * copies; no tree item is touched. withProfile turns a profile into a choice and passes it to
 * withChoice, which rebuilds the whole parameter section and may change the output extension.
 * withParameter replaces just one parameter's options and output property. Both end with
 * fitAndEstimate on the final arguments. The source frame size, frame rate and bitrate in the
 * properties feed every option that is built.
 */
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
    // A row whose outputProperty member pointer is null writes no property.
    if (QString JobProperties::*field = parameterRow(parameter).outputProperty)
        properties.*field = outputPropertyValue(parameter, text, sourceOf(properties));
}

// The output properties as the encoder writes them, and the size they make.
void fitAndEstimate(JobParameterValues &job, const QString &workingFolder)
{
    // Runs last in both withChoice and withParameter, so it sees the final arguments and profile
    // file.
    job.properties = asWritten(job.properties, job.arguments, job.choice.profileFile, workingFolder);
}

ComboChoice itemAt(const QStringList &items, int index)
{
    // An index outside the list keeps that index with an empty text; for example, -1 gives {"",
    // -1}.
    return {items.value(index), index};
}
}

const QStringList &aspectChoices()
{
    // Built once, on the first call, and shared by every caller.
    static const QStringList choices = {QStringLiteral("default"), QStringLiteral("4:3"), QStringLiteral("16:9")};
    return choices;
}

QStringList parameterItems(const ProfileParameters &profile, Parameter parameter)
{
    // Parameters that profiles do not keep offer the aspect choices.
    return keptByProfiles(parameter) ? profile.of(parameter).items : aspectChoices();
}

ParameterChoice profileChoice(const ProfileParameters &profile, const QString &profileFile,
                              const ParameterChoice &job)
{
    ParameterChoice choice = job;
    choice.profileFile = profileFile;
    for (const Parameter parameter : allParameters) {
        if (keptByProfiles(parameter))
            choice.of(parameter) = itemAt(profile.of(parameter).items, profile.of(parameter).current);
    }
    // The job's aspect stays unless it has none (index below 0), in which case the first aspect,
    // "default", is taken.
    if (choice.of(Parameter::Vaspect).index < 0)
        choice.of(Parameter::Vaspect) = itemAt(aspectChoices(), 0);
    return choice;
}

ParameterChoice withParameterIndex(const ProfileParameters &profile, ParameterChoice choice, Parameter parameter,
                                   int index)
{
    choice.of(parameter) = itemAt(parameterItems(profile, parameter), index);
    return choice;
}

ParameterChoice withParameterValue(ParameterChoice choice, Parameter parameter, const ComboChoice &value)
{
    choice.of(parameter) = value;
    return choice;
}

JobParameterValues withChoice(const JobParameterValues &job, const ParameterChoice &choice, const QString &extension,
                              const QString &workingFolder)
{
    JobParameterValues changed = job;
    changed.choice = choice;
    // The section is built from the job's source properties before any of them change.
    JobArguments arguments(withParameterSection(job.arguments, parameterSection(choice, sourceOf(job.properties))));
    // With an empty argument list there is no output path, so neither the path nor the format
    // changes; "mp4" becomes the format "MP4".
    if (!extension.isEmpty() && !arguments.isEmpty()) {
        arguments.setOutput(withOutputExtension(arguments.output(), extension));
        changed.properties.outputFormat = extension.toUpper();
    }
    changed.arguments = arguments.toStringList();
    // Runs after the output format is set and before fitAndEstimate, which adjusts the chosen
    // properties to the final arguments.
    changed.properties = withChosenProperties(changed.properties, choice);
    fitAndEstimate(changed, workingFolder);
    return changed;
}

JobParameterValues withParameter(const JobParameterValues &job, const ParameterChoice &choice, Parameter parameter,
                                 const QString &workingFolder)
{
    JobParameterValues changed = job;
    changed.choice = choice;
    const QString &text = choice.of(parameter).text;
    // Uses the job's source properties from before the change, the same as withChoice.
    changed.arguments =
        withParameterOptions(changed.arguments, parameter, parameterOptions(parameter, text, sourceOf(job.properties)));
    writeOutputProperty(changed.properties, parameter, text);
    fitAndEstimate(changed, workingFolder);
    return changed;
}

JobParameterValues withProfile(const JobParameterValues &job, const ProfileParameters &profile,
                               const QString &profileFile, const QString &workingFolder)
{
    // A profile with an empty extension leaves the output path and format as they are.
    return withChoice(job, profileChoice(profile, profileFile, job.choice), profile.extension, workingFolder);
}
