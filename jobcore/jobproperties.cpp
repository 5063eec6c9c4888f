/*
 * Copies a probe's texts into a job's properties and lists the ones the properties dialog shows.
 * Every field is copied as text, except the duration, which becomes whole seconds.
 */
#include "jobproperties.h"

JobProperties JobProperties::fromProbe(const ProbeStrings &info)
{
    JobProperties properties;
    properties.sourceSuffix = info.sourceSuffix;
    properties.sourceFrameSize = info.sourceFrameSize;
    properties.sourceVideoCodec = info.sourceVideoCodec;
    properties.sourceAudioCodec = info.sourceAudioCodec;
    properties.sourceFrameRate = info.sourceFrameRate;
    properties.sourceBitrate = info.sourceBitrate;
    properties.sourceSizeMB = info.sourceSizeMB;
    properties.outputFormat = info.outputFormat;
    properties.outputFrameSize = info.outputFrameSize;
    properties.outputVideoCodec = info.outputVideoCodec;
    properties.outputAudioCodec = info.outputAudioCodec;
    properties.outputFrameRate = info.outputFrameRate;
    properties.outputVideoBitrate = info.outputVideoBitrate;
    properties.estimatedSizeMB = info.estimatedSizeMB;
    // QString::toLongLong fails on a decimal such as "12.5", which also reads as 0.
    properties.durationSeconds = info.durationSeconds.toLongLong(); // not a number: 0
    properties.sourceAudioBitrate = info.sourceAudioBitrate;
    properties.outputAudioBitrate = info.outputAudioBitrate;
    properties.sourceAspect = info.sourceAspect;
    properties.durationExact = info.durationExact;
    return properties;
}

QStringList JobProperties::dialogTexts() const
{
    // The order is fixed by the dialog. sourceAspect and durationExact are left out, and the
    // duration is shown as its whole-second number.
    return {sourceSuffix,     sourceFrameSize,    sourceVideoCodec,   sourceAudioCodec, sourceFrameRate,
            sourceBitrate,    sourceSizeMB,       outputFormat,       outputFrameSize,  outputVideoCodec,
            outputAudioCodec, outputFrameRate,    outputVideoBitrate, estimatedSizeMB,  QString::number(durationSeconds),
            sourceAudioBitrate, outputAudioBitrate};
}
