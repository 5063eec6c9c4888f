/*
 * Keeps the three colour sliders and the preview in step. The constructor wires each slider's
 * value change to adjust, which writes the position into the engine's shared host state, shows it
 * in the slider's label and asks the engine to re-render the picture on show. apply and reset only
 * set slider positions, so every change takes the same adjust path. addTo reads the positions back
 * into the edit result.
 */
#include "editor/effecttab.h"

#include "editor/editresult.h"
#include "editor/effectvalues.h"
#include "player/previewengine.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>

EffectTab::EffectTab(const EffectWidgets &widgets, PreviewEngine &engine)
    : widgets(widgets)
    , engine(engine)
{
    // Each slider's lambda carries its own Adjustment, so one adjust method serves all three
    // sliders.
    connect(widgets.saturation, &QSlider::valueChanged, this, [this](int value) { adjust(Adjustment::Saturation, value); });
    connect(widgets.brightness, &QSlider::valueChanged, this, [this](int value) { adjust(Adjustment::Brightness, value); });
    connect(widgets.contrast, &QSlider::valueChanged, this, [this](int value) { adjust(Adjustment::Contrast, value); });
    connect(widgets.reset, &QAbstractButton::clicked, this, &EffectTab::reset);
}

// A position that is not a whole number shows as 0; the values the dialog
// writes always come back whole.
void EffectTab::apply(const JobEffect &effect)
{
    showPositions(factorToSlider(effect.saturation).toInt(), offsetToSlider(effect.brightness).toInt(),
                  factorToSlider(effect.contrast).toInt());
}

void EffectTab::reset()
{
    // QSlider emits valueChanged only when the value really changes, so a slider already at 0 is
    // not adjusted again.
    showPositions(0, 0, 0);
}

void EffectTab::showPositions(int saturation, int brightness, int contrast)
{
    widgets.saturation->setValue(saturation);
    widgets.brightness->setValue(brightness);
    widgets.contrast->setValue(contrast);
}

// The picture on show takes the new colours at once, also while no new
// picture comes (paused, stopped, ended).
void EffectTab::adjust(Adjustment adjustment, int value)
{
    PlayerHostState &host = engine.host();
    // The host field and the label are picked as a pair, so a value always lands in the field and
    // label of the same slider.
    const auto [previewValue, label] =
        adjustment == Adjustment::Saturation   ? std::pair{&host.previewSaturation, widgets.saturationValue}
        : adjustment == Adjustment::Brightness ? std::pair{&host.previewBrightness, widgets.brightnessValue}
                                               : std::pair{&host.previewContrast, widgets.contrastValue};
    *previewValue = value;
    label->setText(QString::number(value));
    engine.readjustShownPicture();
    emit pictureChanged();
}

void EffectTab::addTo(EditResult &edit) const
{
    edit.saturation = widgets.saturation->value();
    edit.brightness = widgets.brightness->value();
    edit.contrast = widgets.contrast->value();
}
