#include "knownfailure.h"

#include "codectables.h"

#include <QCoreApplication>

QString soundlessSourceReason(const JobArguments &arguments, const JobProperties &source)
{
    const bool picturesOnly = source.hasVideo() && source.sourceAudioCodec.isEmpty();
    if (!picturesOnly || !arguments.contains(QStringLiteral("-vn")))
        return QString();
    return QCoreApplication::translate("MainWindow", "The source has no sound to write into a sound-only file.");
}

QString unknownCodecReason(const ParameterChoice &choice)
{
    const QString &video = choice.Vcodec.text;
    const QString &sound = choice.Acodec.text;
    QString unknown;
    if (!video.isEmpty() && videoCodecArguments(video).isEmpty())
        unknown = video;
    else if (!sound.isEmpty() && audioCodecName(sound).isEmpty())
        unknown = sound;
    if (unknown.isEmpty())
        return QString();
    return QCoreApplication::translate("MainWindow",
                                       "The profile names the codec \"%1\", which this program does not know.")
        .arg(unknown);
}
