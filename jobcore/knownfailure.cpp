#include "knownfailure.h"

#include <QCoreApplication>

QString soundlessSourceReason(const JobArguments &arguments, const JobProperties &source)
{
    const bool picturesOnly = source.hasVideo() && source.sourceAudioCodec.isEmpty();
    if (!picturesOnly || !arguments.contains(QStringLiteral("-vn")))
        return QString();
    return QCoreApplication::translate("MainWindow", "The source has no sound to write into a sound-only file.");
}
