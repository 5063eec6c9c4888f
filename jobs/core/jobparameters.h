#pragma once
// What one parameter choice does to a job: the option it sets in the job's
// argument list and the job property it shows. Used alike by the parameter
// slots, by applying a profile and by the settings dialog's result.
//
// A text taken "up to X" is the text before the first X (the whole text
// without one). "Auto" and the channel names are compared exactly.
#include "jobs/core/jobarguments.h"

#include <QString>
#include <QStringList>

namespace JobParameters {

// "-s": the chosen size, or for "Auto" the source size; "Auto" never inserts
// a missing "-s".
void setFrameSize(JobArguments &arguments, const QString &sizeText, const QString &sourceFrameSize);
QString outputFrameSize(const QString &sizeText, const QString &sourceFrameSize);

// "-b:v": the text as shown ("Auto" included); an empty text changes nothing.
void setVideoBitrate(JobArguments &arguments, const QString &bitrateText);
// The bitrate in kb/s: up to the first "K"; "Auto" gives the source bitrate.
QString outputVideoBitrate(const QString &bitrateText, const QString &sourceBitrate);

// "-r": up to the first "fps"; "Auto" gives the source frame rate.
void setFrameRate(JobArguments &arguments, const QString &frameRateText, const QString &sourceFrameRate);
QString outputFrameRate(const QString &frameRateText, const QString &sourceFrameRate);

// "-aspect": the text, only for a choice above index 0 ("default").
void setAspect(JobArguments &arguments, const QString &aspectText, int aspectIndex);

// "-vcodec": the codec table's arguments for the display name (see
// JobArguments::replaceVideoCodec). False when the list was left as it was.
bool setVideoCodec(JobArguments &arguments, const QString &videoCodecText);

// "-acodec": the encoder's name for the display name ("" when unknown);
// never inserted.
void setAudioCodec(JobArguments &arguments, const QString &audioCodecText);

// "-ar": the text.
void setSampleRate(JobArguments &arguments, const QString &sampleRateText);

// "-ab": the text as shown; a missing one goes right after the "-acodec" pair.
void setAudioBitrate(JobArguments &arguments, const QString &bitrateText);
// The bitrate in kb/s: up to the first "K"; "Auto" counts as "64".
QString outputAudioBitrate(const QString &bitrateText);

// "-ac": "Mono" 1, "Stereo" 2, "5.1" 6, any other text an empty value.
void setChannels(JobArguments &arguments, const QString &channelsText);
QString channelCount(const QString &channelsText);

} // namespace JobParameters
