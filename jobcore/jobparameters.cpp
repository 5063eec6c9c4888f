/*
 * Turns parameter choices into output values; "Auto" takes the source's value, and otherwise the
 * unit text is cut off.
 */
#include "jobparameters.h"

namespace {
const QString automatic = QStringLiteral("Auto");
}

namespace JobParameters {

QString outputFrameSize(const QString &sizeText, const QString &sourceFrameSize)
{
    return sizeText == automatic ? sourceFrameSize : sizeText;
}

QString outputVideoBitrate(const QString &bitrateText, const QString &sourceBitrate)
{
    // "2000K" gives "2000"; a text without "K" is kept whole.
    return bitrateText == automatic ? sourceBitrate : bitrateText.section(QStringLiteral("K"), 0, 0);
}

QString outputFrameRate(const QString &frameRateText, const QString &sourceFrameRate)
{
    // "29.97fps" gives "29.97".
    return frameRateText == automatic ? sourceFrameRate : frameRateText.section(QStringLiteral("fps"), 0, 0);
}

QString withoutFrameRateUnit(const QString &frameRateText)
{
    static const QString unit = QStringLiteral("fps");
    // Only a trailing "fps" is removed, so "fps30" stays as it is, unlike section, which would
    // give an empty text.
    return frameRateText.endsWith(unit) ? frameRateText.chopped(unit.size()) : frameRateText;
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
