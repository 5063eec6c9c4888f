#include "effectvalues.h"

#include "devices/colourmapping.h"

namespace {
QString shortest(double value)
{
    return QString::number(value, 'g', 6);
}
}

QString factorToSlider(const QString &factor)
{
    const double x = factor.toDouble();
    return shortest(100 * x - 100);
}

QString offsetToSlider(const QString &offset)
{
    return shortest(100 * offset.toDouble());
}

QString sliderToFactor(const QString &position)
{
    return shortest(colour::sliderFactor(position.toDouble()));
}

QString sliderToOffset(const QString &position)
{
    return shortest(colour::sliderOffset(position.toDouble()));
}
