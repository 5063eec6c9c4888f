#pragma once
// The nine parameter combos of a window. The windows' forms name each combo
// as its row of the parameter table does.
#include "jobcore/parametertable.h"

#include <QList>
#include <array>
#include <functional>

class QComboBox;
class QWidget;

class ParameterCombos {
public:
    ParameterCombos() = default;
    // Each parameter's combo as 'comboOf' gives it.
    explicit ParameterCombos(const std::function<QComboBox *(Parameter)> &comboOf);
    // The combos of the form set up on 'window', found by their names. A
    // form that lacks one or holds two of a name is a fault of the program:
    // std::logic_error.
    static ParameterCombos foundIn(const QWidget &window);

    QComboBox *of(Parameter parameter) const { return combos[std::size_t(parameter)]; }
    // All nine, in the order of Parameter.
    QList<QComboBox *> all() const { return {combos.begin(), combos.end()}; }

private:
    std::array<QComboBox *, parameterCount> combos{};
};
