/*
 * Two checks made from facts known before encoding. Each returns an empty ReasonText when the job
 * may run, and otherwise a translatable reason in the MainWindow context.
 */
#include "knownfailure.h"

#include "codectables.h"

#include <QtGlobal>

ReasonText soundlessSourceReason(const JobArguments &arguments, const JobProperties &source)
{
    // A source counts as pictures-only when it has video and its audio codec field is empty. A
    // "-vn" anywhere in the arguments marks a sound-only output.
    const bool picturesOnly = source.hasVideo() && source.sourceAudioCodec.isEmpty();
    if (!picturesOnly || !arguments.contains(QStringLiteral("-vn")))
        return ReasonText();
    return ReasonText("MainWindow",
                      QT_TRANSLATE_NOOP("MainWindow", "The source has no sound to write into a sound-only file."));
}

ReasonText unknownCodecReason(const ParameterChoice &choice)
{
    const QString &video = choice.of(Parameter::Vcodec).text;
    const QString &sound = choice.of(Parameter::Acodec).text;
    QString unknown;
    // The video codec is checked first, so when both are unknown only the video one is named. An
    // empty text means the combo named nothing and is not judged.
    if (!video.isEmpty() && videoCodecArguments(video).isEmpty())
        unknown = video;
    else if (!sound.isEmpty() && audioCodecName(sound).isEmpty())
        unknown = sound;
    if (unknown.isEmpty())
        return ReasonText();
    return ReasonText("MainWindow",
                      QT_TRANSLATE_NOOP("MainWindow", "The profile names the codec \"%1\", which this program does not know."),
                      {unknown});
}
