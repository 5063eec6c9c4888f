#include "jobchoices.h"

#include "jobs/core/codectables.h"
#include "jobs/core/sizeestimate.h"
#include "jobs/jobrow.h"
#include "parameters/outputname.h"

#include <QComboBox>
#include <QTreeWidgetItem>

namespace {
// The output property a parameter writes; none for those that write none.
QString JobProperties::*outputProperty(Parameter parameter)
{
    switch (parameter) {
    case Parameter::VSize: return &JobProperties::outputFrameSize;
    case Parameter::VBitrate: return &JobProperties::outputVideoBitrate;
    case Parameter::VframeRate: return &JobProperties::outputFrameRate;
    case Parameter::Vcodec: return &JobProperties::outputVideoCodec;
    case Parameter::Acodec: return &JobProperties::outputAudioCodec;
    case Parameter::ABitrate: return &JobProperties::outputAudioBitrate;
    case Parameter::Vaspect:
    case Parameter::ASamplerate:
    case Parameter::AChannels:
        return nullptr;
    }
    return nullptr;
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
    return choice.VSize;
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

// The output properties and, from their bitrates, the size estimate.
void storeProperties(QTreeWidgetItem *job, JobProperties properties)
{
    properties.estimatedSizeMB = estimatedSizeMB(properties.outputVideoBitrate, properties.outputAudioBitrate,
                                                 QString::number(properties.durationSeconds));
    JobRow(job).setProperties(properties);
    job->setText(JobColumn::Size, estimatedSizeText(properties.estimatedSizeMB));
}

QStringList listedArguments(const QTreeWidgetItem *job)
{
    return JobRow::of(job).arguments().toStringList();
}
}

bool forceFourThreeAspect(const QString &videoCodec, QComboBox *aspect)
{
    if (!videoCodecArguments(videoCodec).forcesFourThreeAspect)
        return false;
    aspect->setCurrentIndex(fourThreeAspectIndex);
    return true;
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
    return SavedIndex::Vcodec;
}

QStringList paddedSavedIndexes(QStringList indexes)
{
    while (indexes.size() < SavedIndex::Count)
        indexes << QStringLiteral("-1");
    return indexes;
}

QStringList jobSavedIndexes(const QTreeWidgetItem *job)
{
    return paddedSavedIndexes(JobRow::of(job).savedIndexes());
}

void storeSavedIndex(QTreeWidgetItem *job, int entry, int index)
{
    QStringList indexes = jobSavedIndexes(job);
    indexes[entry] = QString::number(index);
    JobRow(job).setSavedIndexes(indexes);
}

void storeParameterIndexes(QTreeWidgetItem *job, const ParameterChoice &choice)
{
    QStringList indexes = jobSavedIndexes(job);
    for (const Parameter parameter : allParameters)
        indexes[savedIndexEntry(parameter)] = QString::number(choiceOf(choice, parameter).index);
    JobRow(job).setSavedIndexes(indexes);
}

void applyParameterToJob(QTreeWidgetItem *job, Parameter parameter, const QString &text)
{
    JobProperties properties = JobRow::of(job).properties();
    const QStringList options = parameterOptions(parameter, text, sourceOf(properties));
    JobRow(job).setArguments(JobArguments(withParameterOptions(listedArguments(job), parameter, options)));
    writeOutputProperty(properties, parameter, text);
    storeProperties(job, properties);
}

void applyChoiceToJob(QTreeWidgetItem *job, const ParameterChoice &choice)
{
    JobProperties properties = JobRow::of(job).properties();
    const QStringList section = parameterSection(choice, sourceOf(properties));
    JobRow(job).setArguments(JobArguments(withParameterSection(listedArguments(job), section)));
    for (const Parameter parameter : allParameters)
        writeOutputProperty(properties, parameter, choiceOf(choice, parameter).text);
    storeProperties(job, properties);
}

void setJobOutputNameExtension(QTreeWidgetItem *job, const QString &extension)
{
    job->setText(JobColumn::OutputFile, withOutputExtension(job->text(JobColumn::OutputFile), extension));
}

void setJobOutputPathExtension(QTreeWidgetItem *job, const QString &extension)
{
    JobRow row(job);
    if (row.arguments().isEmpty() || extension.isEmpty())
        return;
    row.setOutputPath(withOutputExtension(row.outputPath(), extension));
    JobProperties properties = row.properties();
    properties.outputFormat = extension.toUpper();
    row.setProperties(properties);
}
