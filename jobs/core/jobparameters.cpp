#include "jobparameters.h"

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

QString outputFrameSize(const QString &sizeText, const QString &sourceFrameSize)
{
    return sizeText == automatic ? sourceFrameSize : sizeText;
}

QString outputVideoBitrate(const QString &bitrateText, const QString &sourceBitrate)
{
    return bitrateText == automatic ? sourceBitrate : upTo(bitrateText, QStringLiteral("K"));
}

QString outputFrameRate(const QString &frameRateText, const QString &sourceFrameRate)
{
    return frameRateText == automatic ? sourceFrameRate : upTo(frameRateText, QStringLiteral("fps"));
}

QString outputAudioBitrate(const QString &bitrateText)
{
    return bitrateText == automatic ? QStringLiteral("64") : upTo(bitrateText, QStringLiteral("K"));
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
