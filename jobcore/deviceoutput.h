#pragma once
// What a device profile's job is written as. The encoder adapter brings the
// output of a job whose profile has a device preset within the device's limits
// (devices/devicepreset.h); the job shows the values it writes, fitted by the
// same rules: the frame size, the frame rate and the bitrates.
#include "jobproperties.h"

#include <QString>
#include <QStringList>

// 'properties' with the output frame size, frame rate, video and audio bitrate
// the encoder writes under the device preset of 'profileFile' in
// 'workingFolder' (see devicePresetOf). The shown values stand for what the
// job chose and the source has; 'arguments', the job's list, tells which
// bitrates the job sets. The picture's values are fitted only where the
// output has a picture, the audio bitrate only where it shows one. Unchanged for a profile without a device preset.
// The size estimate is left to the caller.
JobProperties withinDeviceLimits(JobProperties properties, const QStringList &arguments, const QString &profileFile,
                                 const QString &workingFolder);
