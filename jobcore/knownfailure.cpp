#include "knownfailure.h"

#include <QtGlobal>

ReasonText soundlessSourceReason(const JobArguments &arguments, const JobProperties &source)
{
    const bool picturesOnly = source.hasVideo() && source.sourceAudioCodec.isEmpty();
    if (!picturesOnly || !arguments.contains(QStringLiteral("-vn")))
        return ReasonText();
    return ReasonText("MainWindow",
                      QT_TRANSLATE_NOOP("MainWindow", "The source has no sound to write into a sound-only file."));
}
