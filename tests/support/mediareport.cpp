#include "mediareport.h"

#include <QProcess>
#include <QStringList>

QString ffprobeReport(const QString &file)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                              "stream=codec_name,width,height,display_aspect_ratio:format=duration", "-of", "default=nw=1", file});
    ffprobe.waitForFinished(10000);
    return QString::fromUtf8(ffprobe.readAllStandardOutput());
}

double reportedDuration(const QString &report)
{
    for (const QString &line : report.split('\n')) {
        if (line.startsWith("duration="))
            return line.mid(9).toDouble();
    }
    return 0;
}

QStringList streamCodecNames(const QString &file)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-show_entries", "stream=codec_name", "-of", "default=nw=1:nk=1", file});
    ffprobe.waitForFinished(10000);
    QStringList codecs = QString::fromUtf8(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    codecs.sort();
    codecs.removeDuplicates();  // a transport stream lists its streams under its program again
    return codecs;
}
