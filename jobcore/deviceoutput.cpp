/*
 * Fits the output values a job shows to the limits of its profile's device preset. The preset that
 * devicePresetOf finds is read into device limits. Each shown value then goes to the device
 * module's rule for it, and the shown text stays wherever that rule gives nothing back. With no
 * preset file, nothing is read and the properties come back unchanged.
 */
#include "deviceoutput.h"

#include "commandassembly.h"
#include "jobarguments.h"
#include "sizeestimate.h"
#include "devices/devicepreset.h"

#include <QDir>
#include <optional>

namespace {

// The preset path is relative to the working folder, so it is joined to that folder before the
// limits are read; an empty preset name means no limits.
std::optional<device::Limits> limitsOf(const QString &profileFile, const QString &workingFolder)
{
    const QString preset = devicePresetOf(profileFile, workingFolder);
    if (preset.isEmpty())
        return std::nullopt;
    return device::read(QDir(workingFolder).filePath(preset).toStdString());
}

QString kilobitsText(const std::optional<long> &fitted, const QString &shown)
{
    return fitted ? QString::number(*fitted) : shown;
}

// Only a shown size with exactly two 'x'-separated parts is fitted; anything else, an empty size
// included, stays as shown. A side that is not a number reaches the rule as 0.
QString fittedFrameSize(const device::Limits &limits, const QString &shown)
{
    const QStringList sides = shown.split('x');
    if (sides.size() != 2)
        return shown;
    const auto fitted = device::fittedFrameSize(limits, {sides[0].toInt(), sides[1].toInt()});
    return fitted ? QStringLiteral("%1x%2").arg(fitted->width).arg(fitted->height) : shown;
}

// Only the shown rate goes to the rule, as text, with the second argument left empty; a rule that
// gives nothing keeps the shown rate.
QString fittedFrameRate(const device::Limits &limits, const QString &shown)
{
    const auto fitted = device::fittedFrameRate(limits, std::nullopt, shown.toStdString());
    return fitted ? QString::fromStdString(*fitted) : shown;
}

} // namespace

JobProperties withinDeviceLimits(JobProperties properties, const QStringList &arguments, const QString &profileFile,
                                 const QString &workingFolder)
{
    const std::optional<device::Limits> limits = limitsOf(profileFile, workingFolder);
    if (!limits)
        return properties;
    const JobArguments list(arguments);
    if (properties.hasVideo() && !list.contains(QStringLiteral("-vn"))) {
        // The rule fits the kilobits that the job's list sets under "-b:v"; when it fits nothing,
        // the shown video bitrate stays.
        const auto videoKilobits = device::fittedVideoKilobits(*limits, chosenKilobits(list, QStringLiteral("-b:v")));
        properties.outputFrameSize = fittedFrameSize(*limits, properties.outputFrameSize);
        properties.outputFrameRate = fittedFrameRate(*limits, properties.outputFrameRate);
        properties.outputVideoBitrate = kilobitsText(videoKilobits, properties.outputVideoBitrate);
    }
    if (!properties.outputAudioBitrate.isEmpty()) {
        const auto audioKilobits = device::fittedAudioKilobits(*limits, chosenKilobits(list, QStringLiteral("-ab")));
        properties.outputAudioBitrate = kilobitsText(audioKilobits, properties.outputAudioBitrate);
    }
    return properties;
}
