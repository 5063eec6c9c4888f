#pragma once
// What ffprobe says of a converted file, for tests that check real outputs.
#include <QString>
#include <QStringList>

// "codec_name=...", "width=...", "height=..." of the first video stream and
// "duration=..." of the file, one per line.
QString ffprobeReport(const QString &file);

// The duration in seconds named by such a report; 0 when it names none.
double reportedDuration(const QString &report);

// The codec names of the file's streams, sorted, each once.
QStringList streamCodecNames(const QString &file);
