#pragma once
// The nine parameter combos of a window, by their names in the windows.
#include "jobcore/parametertable.h"

class QComboBox;

struct ParameterCombos {
    QComboBox *Vcodec;
    QComboBox *VSize;
    QComboBox *VBitrate;
    QComboBox *VframeRate;
    QComboBox *Vaspect;
    QComboBox *Acodec;
    QComboBox *ASamplerate;
    QComboBox *ABitrate;
    QComboBox *AChannels;

    // The parameter's combo.
    QComboBox *of(Parameter parameter) const;
    // All nine, in the order of Parameter.
    QList<QComboBox *> all() const;
};
