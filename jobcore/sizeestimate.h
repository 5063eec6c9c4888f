#pragma once
// The estimated output size of a job from its bitrates and duration.
#include "jobarguments.h"

#include <QString>
#include <optional>

// The number part of a bitrate choice such as "800K" (the text before its
// first "K"; the whole text when it has none).
QString bitrateNumber(const QString &bitrateText);

// The kilobits of a job's bitrate option ("-b:v", "-ab") as its list holds
// it ("800K"); nothing when the list has none or its value is not a number.
std::optional<double> chosenKilobits(const JobArguments &arguments, const QString &option);

// (video kb/s + audio kb/s) x seconds / 8192, in megabytes with three
// decimals; a text that is not a number counts as 0.
QString estimatedSizeMB(const QString &videoBitrate, const QString &audioBitrate, const QString &durationSeconds);

// The "Size" column text of an estimate: cut to one decimal, then written
// by formatSizeText.
QString estimatedSizeText(const QString &estimatedSizeMB);
