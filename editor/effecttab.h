#pragma once
// The Effect tab of the edit dialog: saturation, brightness and contrast as
// slider positions from -100 to 100. Each position is shown beside its slider
// and handed at once to the dialog's preview, which adjusts the picture on show.
#include "jobcore/jobedits.h"

#include <QObject>

class PreviewEngine;
class QAbstractButton;
class QLabel;
class QSlider;
struct EditResult;

struct EffectWidgets {
    QSlider *saturation = nullptr;
    QSlider *brightness = nullptr;
    QSlider *contrast = nullptr;
    QLabel *saturationValue = nullptr;
    QLabel *brightnessValue = nullptr;
    QLabel *contrastValue = nullptr;
    QAbstractButton *reset = nullptr;
};

class EffectTab : public QObject {
    Q_OBJECT
public:
    enum class Adjustment { Saturation, Brightness, Contrast };

    EffectTab(const EffectWidgets &widgets, PreviewEngine &engine);

    // The job's colour values shown as slider positions.
    void apply(const JobEffect &effect);
    void reset();
    void adjust(Adjustment adjustment, int value);
    void addTo(EditResult &edit) const;

signals:
    // The picture on show took new colours.
    void pictureChanged();

private:
    void showPositions(int saturation, int brightness, int contrast);

    EffectWidgets widgets;
    PreviewEngine &engine;
};
