#pragma once
// Recordings joined byte by byte, as recordings are joined: a program or
// transport stream whose clock breaks where the next recording begins.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

// Joins the recordings in 'folder' (program or transport streams of ffmpeg's
// format 'format') into 'name' there, each with its clock moved to start at
// its offset in seconds.
inline bool joinRecordings(const QString &folder, const QStringList &recordings, const QStringList &offsets,
                           const QString &format, const QString &name)
{
    const QDir dir(folder);
    QFile joined(dir.filePath(name));
    if (!joined.open(QIODevice::WriteOnly))
        return false;
    for (qsizetype i = 0; i < recordings.size(); ++i) {
        const QString moved = dir.filePath("moved_" + QFileInfo(recordings.at(i)).fileName());
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-hide_banner", "-nostdin", "-loglevel", "error", "-y", "-i",
                                dir.filePath(recordings.at(i)), "-map", "0", "-c", "copy", "-f", format,
                                "-output_ts_offset", offsets.at(i), moved});
        if (!ffmpeg.waitForFinished(60000) || ffmpeg.exitCode() != 0)
            return false;
        QFile recording(moved);
        if (!recording.open(QIODevice::ReadOnly) || joined.write(recording.readAll()) != recording.size())
            return false;
    }
    return true;
}
