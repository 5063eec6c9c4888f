/*
 * Works out a job's estimated output size from text bitrates and a duration, and reads the chosen
 * bitrates from a job's arguments.
 */
#include "sizeestimate.h"

#include "timetext.h"

QString bitrateNumber(const QString &bitrateText)
{
    const qsizetype unit = bitrateText.indexOf('K');
    return unit < 0 ? bitrateText : bitrateText.left(unit);
}

std::optional<double> chosenKilobits(const JobArguments &arguments, const QString &option)
{
    if (!arguments.contains(option))
        return std::nullopt;
    bool isNumber = false;
    const double kilobits = bitrateNumber(arguments.value(option)).toDouble(&isNumber);
    return isNumber ? std::optional<double>(kilobits) : std::nullopt;
}

QString estimatedSizeMB(const QString &videoBitrate, const QString &audioBitrate, const QString &durationSeconds)
{
    // (800 + 128) kb/s for 60 s is 55680 kilobits, and / 8192 (8 bits, then 1024 kilobytes) gives
    // "6.797". estimatedSizeText then cuts that to "6.7MB".
    const double kilobits = (videoBitrate.toDouble() + audioBitrate.toDouble()) * durationSeconds.toDouble();
    return QString::number(kilobits / 8192, 'f', 3);
}

QString estimatedSizeText(const QString &estimatedSizeMB)
{
    return formatSizeText(static_cast<qint64>(estimatedSizeMB.toDouble() * 10) / 10.0);
}
