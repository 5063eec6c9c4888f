#include "parametercombos.h"

#include <QList>

namespace {
// Each parameter's combo, in the order of Parameter.
QComboBox *ParameterCombos::*const comboTable[] = {
    &ParameterCombos::VSize,      &ParameterCombos::VBitrate,   &ParameterCombos::VframeRate,
    &ParameterCombos::Vaspect,    &ParameterCombos::Vcodec,     &ParameterCombos::Acodec,
    &ParameterCombos::ASamplerate, &ParameterCombos::ABitrate,  &ParameterCombos::AChannels,
};
static_assert(std::size(comboTable) == std::size(allParameters));
}

QComboBox *ParameterCombos::of(Parameter parameter) const
{
    return this->*comboTable[static_cast<int>(parameter)];
}

QList<QComboBox *> ParameterCombos::all() const
{
    QList<QComboBox *> combos;
    for (const Parameter parameter : allParameters)
        combos << of(parameter);
    return combos;
}
