#pragma once
// The output values a job shows, as its conversion writes them: the frame
// size its picture chain gives (crop and scale, see writtenFrameSize), the
// audio bitrate the encoder takes or chooses, the device's limits (see
// withinDeviceLimits), and the size estimate made from them over the
// trimmed length (the source's when untrimmed). An output
// without a picture shows no picture values, one without sound no audio
// bitrate. The choice and the argument list stay as they are.
#include "jobproperties.h"

#include <QString>
#include <QStringList>

// 'properties' with their output values as the job's argument list
// 'arguments' writes them under the profile 'profileFile', whose device
// preset is looked for in 'workingFolder'. The frame rate, the video bitrate
// and the codec names are taken as shown (the picture's cleared without one).
JobProperties asWritten(JobProperties properties, const QStringList &arguments, const QString &profileFile,
                        const QString &workingFolder);
