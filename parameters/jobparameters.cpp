/*
 * Works directly on a job's tree item: the argument list and saved combo indexes sit on the Name
 * column, and source and output properties sit on the Original column. Applying one parameter or a
 * whole choice goes through the same steps in order. First the argument list is rewritten from the
 * job's source properties. Then each touched output property is written. Last, the size estimate
 * is recomputed from the output bitrates and the duration.
 */
#include "jobparameters.h"

#include "jobs/jobroles.h"
#include "jobs/sizeestimate.h"
#include "parameters/outputname.h"

#include <QTreeWidgetItem>

namespace {
// The output property role a parameter writes; 0 for those that write none.
int outputRole(Parameter parameter)
{
    // Vaspect, ASamplerate and AChannels give 0, which is false in writeOutputProperty's test, so
    // no property is written for them; the return after the switch covers values outside the
    // enumerators.
    switch (parameter) {
    case Parameter::VSize: return JobRole::OutputFrameSize;
    case Parameter::VBitrate: return JobRole::OutputVideoBitrate;
    case Parameter::VframeRate: return JobRole::OutputFrameRate;
    case Parameter::Vcodec: return JobRole::OutputVideoCodec;
    case Parameter::Acodec: return JobRole::OutputAudioCodec;
    case Parameter::ABitrate: return JobRole::OutputAudioBitrate;
    case Parameter::Vaspect:
    case Parameter::ASamplerate:
    case Parameter::AChannels:
        return 0;
    }
    return 0;
}

const ComboChoice &choiceOf(const ParameterChoice &choice, Parameter parameter)
{
    switch (parameter) {
    case Parameter::VSize: return choice.VSize;
    case Parameter::VBitrate: return choice.VBitrate;
    case Parameter::VframeRate: return choice.VframeRate;
    case Parameter::Vaspect: return choice.Vaspect;
    case Parameter::Vcodec: return choice.Vcodec;
    case Parameter::Acodec: return choice.Acodec;
    case Parameter::ASamplerate: return choice.ASamplerate;
    case Parameter::ABitrate: return choice.ABitrate;
    case Parameter::AChannels: return choice.AChannels;
    }
    // Reached only for a value outside the enumerators.
    return choice.VSize;
}

QString property(const QTreeWidgetItem *job, int role)
{
    // A role never set on the item gives an empty string.
    return job->data(JobColumn::Original, role).toString();
}

QStringList jobArguments(const QTreeWidgetItem *job)
{
    return job->data(JobColumn::Name, JobRole::Arguments).toStringList();
}

void setJobArguments(QTreeWidgetItem *job, const QStringList &arguments)
{
    job->setData(JobColumn::Name, JobRole::Arguments, arguments);
}

void writeOutputProperty(QTreeWidgetItem *job, Parameter parameter, const QString &text, const JobSource &source)
{
    // Skips the parameters whose output role is 0.
    if (const int role = outputRole(parameter))
        job->setData(JobColumn::Original, role, outputPropertyValue(parameter, text, source));
}

void updateSizeEstimate(QTreeWidgetItem *job)
{
    // Reads the bitrates just written by writeOutputProperty, so this must run after it; the same
    // text is kept as data and shown in the Size column.
    const QString sizeMB = estimatedSizeMB(property(job, JobRole::OutputVideoBitrate),
                                           property(job, JobRole::OutputAudioBitrate),
                                           property(job, JobRole::DurationSeconds));
    job->setData(JobColumn::Original, JobRole::EstimatedSizeMB, sizeMB);
    job->setText(JobColumn::Size, estimatedSizeText(sizeMB));
}
}

int savedIndexEntry(Parameter parameter)
{
    switch (parameter) {
    case Parameter::VSize: return SavedIndex::VSize;
    case Parameter::VBitrate: return SavedIndex::VBitrate;
    case Parameter::VframeRate: return SavedIndex::VframeRate;
    case Parameter::Vaspect: return SavedIndex::Vaspect;
    case Parameter::Vcodec: return SavedIndex::Vcodec;
    case Parameter::Acodec: return SavedIndex::Acodec;
    case Parameter::ASamplerate: return SavedIndex::ASamplerate;
    case Parameter::ABitrate: return SavedIndex::ABitrate;
    case Parameter::AChannels: return SavedIndex::AChannels;
    }
    // Reached only for a value outside the enumerators.
    return SavedIndex::Vcodec;
}

QStringList jobSavedIndexes(const QTreeWidgetItem *job)
{
    QStringList indexes = job->data(JobColumn::Name, JobRole::SavedIndexes).toStringList();
    // Pads a short or missing list with "-1" up to SavedIndex::Count, so writes at entries below
    // Count stay in range; for example, three stored entries and a Count of nine get six "-1"
    // added. A longer list is kept as it is.
    while (indexes.size() < SavedIndex::Count)
        indexes << QStringLiteral("-1");
    return indexes;
}

void storeSavedIndex(QTreeWidgetItem *job, int entry, int index)
{
    QStringList indexes = jobSavedIndexes(job);
    // 'entry' must be below the padded list's size.
    indexes[entry] = QString::number(index);
    job->setData(JobColumn::Name, JobRole::SavedIndexes, indexes);
}

void storeParameterIndexes(QTreeWidgetItem *job, const ParameterChoice &choice)
{
    QStringList indexes = jobSavedIndexes(job);
    for (const Parameter parameter : allParameters)
        indexes[savedIndexEntry(parameter)] = QString::number(choiceOf(choice, parameter).index);
    job->setData(JobColumn::Name, JobRole::SavedIndexes, indexes);
}

JobSource jobSource(const QTreeWidgetItem *job)
{
    return {property(job, JobRole::SourceFrameSize), property(job, JobRole::SourceFrameRate),
            property(job, JobRole::SourceBitrate)};
}

void applyParameterToJob(QTreeWidgetItem *job, Parameter parameter, const QString &text)
{
    const JobSource source = jobSource(job);
    // Only this parameter's options in the list are replaced; the rest of the arguments stay as
    // they are.
    setJobArguments(job, withParameterOptions(jobArguments(job), parameter, parameterOptions(parameter, text, source)));
    writeOutputProperty(job, parameter, text, source);
    updateSizeEstimate(job);
}

void applyChoiceToJob(QTreeWidgetItem *job, const ParameterChoice &choice)
{
    const JobSource source = jobSource(job);
    // Rebuilds the whole parameter section of the list from the choice and the job's source.
    setJobArguments(job, withParameterSection(jobArguments(job), parameterSection(choice, source)));
    for (const Parameter parameter : allParameters)
        writeOutputProperty(job, parameter, choiceOf(choice, parameter).text, source);
    updateSizeEstimate(job);
}

void setJobOutputNameExtension(QTreeWidgetItem *job, const QString &extension)
{
    // Changes only the shown name; the output path in the arguments stays as it is.
    job->setText(JobColumn::OutputFile, withOutputExtension(job->text(JobColumn::OutputFile), extension));
}

void setJobOutputPathExtension(QTreeWidgetItem *job, const QString &extension)
{
    QStringList arguments = jobArguments(job);
    // An empty list or an empty extension changes nothing, not even the stored output format.
    if (arguments.isEmpty() || extension.isEmpty())
        return;
    arguments.last() = withOutputExtension(arguments.last(), extension);
    setJobArguments(job, arguments);
    // The format is kept in upper case: "mp4" is stored as "MP4".
    job->setData(JobColumn::Original, JobRole::OutputFormat, extension.toUpper());
}
