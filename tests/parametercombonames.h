#pragma once
// Whether a window's form holds one combo of each parameter's name, the one
// ParameterCombos finds: what is amiss, or nothing.
#include "parameters/parametercombos.h"

#include <QComboBox>
#include <QStringList>
#include <QWidget>

inline QStringList comboNameFaults(const QWidget &form)
{
    QStringList faults;
    const ParameterCombos combos = ParameterCombos::foundIn(form);
    for (const Parameter parameter : allParameters) {
        const QString name = QLatin1String(parameterRow(parameter).comboName);
        const QList<QComboBox *> named = form.findChildren<QComboBox *>(name);
        if (named.size() != 1)
            faults << QString("%1 combos named %2").arg(named.size()).arg(name);
        else if (combos.of(parameter) != named.first())
            faults << QString("not the combo named %1").arg(name);
    }
    return faults;
}
