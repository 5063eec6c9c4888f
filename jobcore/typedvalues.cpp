#include "typedvalues.h"

#include <QRegularExpression>

std::optional<QString> typedFrameSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,5})\\s*[xX]\\s*(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    for (const int side : {match.captured(1).toInt(), match.captured(2).toInt()}) {
        if (side % 2 != 0 || side < smallestFrameSide || side > largestFrameSide)
            return std::nullopt;
    }
    return QStringLiteral("%1x%2").arg(match.captured(1).toInt()).arg(match.captured(2).toInt());
}

std::optional<QString> typedVideoBitrate(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^\\s*(\\d{1,6})\\s*[kK]?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    const int kilobits = match.hasMatch() ? match.captured(1).toInt() : 0;
    if (kilobits < 1 || kilobits > 100000)
        return std::nullopt;
    return QStringLiteral("%1K").arg(kilobits);
}
