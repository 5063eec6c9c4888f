#pragma once
// The codec names of the parameter panel and what the encoder is given for
// them after "-vcodec" and "-acodec".
#include <QString>
#include <QStringList>

// The encoder arguments for a video codec display name: the codec name first,
// then its extra options. Exact, case-sensitive match against the table;
// unknown or empty names give an empty list.
QStringList videoCodecArguments(const QString &videoCodecText);

// The encoder's audio codec name; "" for an unknown or empty display name.
QString audioCodecName(const QString &audioCodecText);

// The name an encoder audio codec name is shown by: "mp3" for "libmp3lame",
// "AAC" for "libfaac" (the encoder adapter writes AAC with ffmpeg's own
// encoder); any other name as it is.
QString shownAudioCodecName(const QString &encoderName);
