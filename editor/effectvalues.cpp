#include "effectvalues.h"

namespace {
QString shortest(double value)
{
    return QString::number(value, 'g', 6);
}
}

QString factorToSlider(const QString &factor)
{
    const double x = factor.toDouble();
    return shortest(x < 1 ? 100 * x - 100 : 100 * (x - 1) / 9);
}

QString offsetToSlider(const QString &offset)
{
    return shortest(100 * offset.toDouble());
}

QString sliderToFactor(const QString &position)
{
    const double v = position.toDouble();
    return shortest(v < 0 ? (v + 100) / 100 : 1 + 9 * v / 100);
}

QString sliderToOffset(const QString &position)
{
    return shortest(position.toDouble() / 100);
}
