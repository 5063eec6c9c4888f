#include "parametercombos.h"

#include <QComboBox>

ParameterCombos::ParameterCombos(const std::function<QComboBox *(Parameter)> &comboOf)
{
    for (const Parameter parameter : allParameters)
        combos[std::size_t(parameter)] = comboOf(parameter);
}

ParameterCombos ParameterCombos::foundIn(const QWidget &window)
{
    return ParameterCombos([&window](Parameter parameter) {
        return window.findChild<QComboBox *>(QLatin1String(parameterRow(parameter).comboName));
    });
}
