#pragma once
// The output values of a job's parameter choices: frame size, video
// bitrate, frame rate and channel count, with "Auto" standing for the
// source's value.
//
// A text taken "up to X" is the text before the first X (the whole text
// without one). "Auto" and the channel names are compared exactly.
#include <QString>

namespace JobParameters {

// The chosen size, or for "Auto" the source size.
QString outputFrameSize(const QString &sizeText, const QString &sourceFrameSize);

// The video bitrate in kb/s: up to the first "K"; "Auto" gives the source bitrate.
QString outputVideoBitrate(const QString &bitrateText, const QString &sourceBitrate);

// Up to the first "fps"; "Auto" gives the source frame rate.
QString outputFrameRate(const QString &frameRateText, const QString &sourceFrameRate);

// The frame-rate text without its unit "fps" at the end.
QString withoutFrameRateUnit(const QString &frameRateText);

// "Mono" 1, "Stereo" 2, "5.1" 6, any other text an empty value.
QString channelCount(const QString &channelsText);

} // namespace JobParameters
