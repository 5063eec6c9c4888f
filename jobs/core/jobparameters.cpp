#include "jobparameters.h"

#include "codectables.h"

namespace {
const QString automatic = QStringLiteral("Auto");

// The text before the first `marker`; the whole text without one.
QString upTo(const QString &text, const QString &marker)
{
    const qsizetype at = text.indexOf(marker);
    return at < 0 ? text : text.left(at);
}
}

namespace JobParameters {

void setFrameSize(JobArguments &arguments, const QString &sizeText, const QString &sourceFrameSize)
{
    if (sizeText == automatic)
        arguments.replaceValue(QStringLiteral("-s"), sourceFrameSize);
    else
        arguments.setOption(QStringLiteral("-s"), sizeText);
}

QString outputFrameSize(const QString &sizeText, const QString &sourceFrameSize)
{
    return sizeText == automatic ? sourceFrameSize : sizeText;
}

void setVideoBitrate(JobArguments &arguments, const QString &bitrateText)
{
    if (!bitrateText.isEmpty())
        arguments.setOption(QStringLiteral("-b:v"), bitrateText);
}

QString outputVideoBitrate(const QString &bitrateText, const QString &sourceBitrate)
{
    return bitrateText == automatic ? sourceBitrate : upTo(bitrateText, QStringLiteral("K"));
}

void setFrameRate(JobArguments &arguments, const QString &frameRateText, const QString &sourceFrameRate)
{
    arguments.setOption(QStringLiteral("-r"), outputFrameRate(frameRateText, sourceFrameRate));
}

QString outputFrameRate(const QString &frameRateText, const QString &sourceFrameRate)
{
    return frameRateText == automatic ? sourceFrameRate : upTo(frameRateText, QStringLiteral("fps"));
}

void setAspect(JobArguments &arguments, const QString &aspectText, int aspectIndex)
{
    if (aspectIndex > 0)
        arguments.setOption(QStringLiteral("-aspect"), aspectText);
}

bool setVideoCodec(JobArguments &arguments, const QString &videoCodecText)
{
    return arguments.replaceVideoCodec(videoCodecArguments(videoCodecText).arguments);
}

void setAudioCodec(JobArguments &arguments, const QString &audioCodecText)
{
    arguments.replaceValue(QStringLiteral("-acodec"), audioCodecName(audioCodecText));
}

void setSampleRate(JobArguments &arguments, const QString &sampleRateText)
{
    arguments.setOption(QStringLiteral("-ar"), sampleRateText);
}

void setAudioBitrate(JobArguments &arguments, const QString &bitrateText)
{
    arguments.setOptionAfter(QStringLiteral("-ab"), bitrateText, QStringLiteral("-acodec"));
}

QString outputAudioBitrate(const QString &bitrateText)
{
    return bitrateText == automatic ? QStringLiteral("64") : upTo(bitrateText, QStringLiteral("K"));
}

void setChannels(JobArguments &arguments, const QString &channelsText)
{
    arguments.setOption(QStringLiteral("-ac"), channelCount(channelsText));
}

QString channelCount(const QString &channelsText)
{
    if (channelsText == QLatin1String("Mono"))
        return QStringLiteral("1");
    if (channelsText == QLatin1String("Stereo"))
        return QStringLiteral("2");
    if (channelsText == QLatin1String("5.1"))
        return QStringLiteral("6");
    return QString();
}

} // namespace JobParameters
