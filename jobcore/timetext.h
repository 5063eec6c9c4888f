#pragma once
// Durations and file sizes as the job list, the progress labels and the
// preview show them.
#include <QString>

// Seconds as "hh:mm:ss": every part at least two digits, hours not capped;
// "00:00:00" for a negative value.
QString secondsToTimeText(qint64 seconds);

// Megabytes as "12.3MB" below 1000, else gigabytes (divided by 1024) as
// "1.5GB": cut (not rounded) to one decimal, no trailing ".0", no blank before
// the unit. Empty for a value that is not a finite number.
QString formatSizeText(double megabytes);
