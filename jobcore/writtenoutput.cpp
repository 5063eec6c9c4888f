#include "writtenoutput.h"

#include "audiobitrate.h"
#include "commandassembly.h"
#include "deviceoutput.h"
#include "jobarguments.h"
#include "sizeestimate.h"

namespace {

int countAfter(const JobArguments &list, const QString &option, int otherwise)
{
    const int count = list.value(option).toInt(); // not a number: 0
    return count > 0 ? count : otherwise;
}

QString audioKilobitsText(const JobArguments &list)
{
    const SoundOutput sound{list.value(QStringLiteral("-acodec")), chosenKilobits(list, QStringLiteral("-ab")),
                            countAfter(list, QStringLiteral("-ar"), SoundOutput().sampleRate),
                            countAfter(list, QStringLiteral("-ac"), SoundOutput().channels)};
    const std::optional<double> kilobits = writtenAudioKilobits(sound);
    return kilobits ? QString::number(qRound(*kilobits)) : QString();
}

// The seconds the output lasts: the trim's, else the source's.
QString writtenSeconds(const JobArguments &list, qint64 sourceSeconds)
{
    const std::optional<TrimRange> trim = list.trim();
    const double trimmed = trim ? QString::fromStdString(trim->duration).toDouble() : 0; // not a number: 0
    return trimmed > 0 ? QString::number(trimmed) : QString::number(sourceSeconds);
}

void withoutPicture(JobProperties &properties)
{
    properties.outputFrameSize.clear();
    properties.outputVideoCodec.clear();
    properties.outputFrameRate.clear();
    properties.outputVideoBitrate.clear();
}

} // namespace

JobProperties asWritten(JobProperties properties, const QStringList &arguments, const QString &profileFile,
                        const QString &workingFolder)
{
    const JobArguments list(arguments);
    if (properties.hasVideo() && !list.contains(QStringLiteral("-vn")))
        properties.outputFrameSize = writtenFrameSize(
            commandSourceOf(arguments, {}, profileFile, properties.sourceFrameSize, properties.sourceAspect));
    else
        withoutPicture(properties);
    properties.outputAudioBitrate = properties.sourceAudioCodec.isEmpty() ? QString() : audioKilobitsText(list);
    properties = withinDeviceLimits(properties, arguments, profileFile, workingFolder);
    properties.estimatedSizeMB = estimatedSizeMB(properties.outputVideoBitrate, properties.outputAudioBitrate,
                                                 writtenSeconds(list, properties.durationSeconds));
    return properties;
}
