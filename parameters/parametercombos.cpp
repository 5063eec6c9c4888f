/*
 * Fills the fixed array of parameter combos, either from a given function or by looking each combo
 * up by its table name under a window.
 */
#include "parametercombos.h"

#include <QComboBox>

#include <stdexcept>
#include <string>

ParameterCombos::ParameterCombos(const std::function<QComboBox *(Parameter)> &comboOf)
{
    for (const Parameter parameter : allParameters)
        combos[std::size_t(parameter)] = comboOf(parameter);
}

ParameterCombos ParameterCombos::foundIn(const QWidget &window)
{
    return ParameterCombos([&window](Parameter parameter) {
        const char *name = parameterRow(parameter).comboName;
        const QList<QComboBox *> found = window.findChildren<QComboBox *>(QLatin1String(name));
        // findChildren also searches grandchildren; no match or several matches throws, and the
        // message gives the form's class name and the count.
        if (found.size() != 1)
            throw std::logic_error(std::string("the form of ") + window.metaObject()->className() + " holds "
                                   + std::to_string(found.size()) + " combos named " + name + ", not one");
        return found.first();
    });
}
