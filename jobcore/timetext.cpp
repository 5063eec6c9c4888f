/*
 * Formats seconds as clock text and megabytes as size text.
 */
#include "timetext.h"

#include <cmath>

namespace {
QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// The value cut toward zero to one decimal.
double cutToTenths(double value)
{
    return static_cast<qint64>(value * 10) / 10.0;
}
}

QString secondsToTimeText(qint64 seconds)
{
    if (seconds < 0)
        seconds = 0;
    // 3725 s gives "01:02:05". Hours grow past two digits when needed.
    const qint64 hours = seconds / 3600;
    const int minutes = int((seconds % 3600) / 60);
    return twoDigits(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') + twoDigits(int(seconds % 60));
}

QString formatSizeText(double megabytes)
{
    if (!std::isfinite(megabytes))
        return QString();
    // Below 1000 MB the value shows in MB, otherwise in GB divided by 1024, so 1536 gives "1.5GB".
    // An infinite or NaN value gives "".
    if (megabytes < 1000)
        return QString::number(cutToTenths(megabytes), 'g', 6) + QStringLiteral("MB");
    return QString::number(cutToTenths(megabytes / 1024), 'g', 6) + QStringLiteral("GB");
}
