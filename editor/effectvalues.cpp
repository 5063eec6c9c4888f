/*
 * Converts colour values between the job's text and slider positions. A factor of 1.5 gives 100 ×
 * 1.5 − 100 = 50, and an offset of −0.25 gives −25. The reverse direction goes through the colour
 * mapping's functions.
 */
#include "effectvalues.h"

#include "devices/colourmapping.h"
#include "jobcore/jobedits.h"

QString factorToSlider(const QString &factor)
{
    const double x = factor.toDouble();
    return decimalText(100 * x - 100);
}

QString offsetToSlider(const QString &offset)
{
    return decimalText(100 * offset.toDouble());
}

QString sliderToFactor(const QString &position)
{
    return decimalText(colour::sliderFactor(position.toDouble()));
}

QString sliderToOffset(const QString &position)
{
    return decimalText(colour::sliderOffset(position.toDouble()));
}
