#include "editor/effecttab.h"

#include "editor/editresult.h"
#include "player/previewengine.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>

EffectTab::EffectTab(const EffectWidgets &widgets, PreviewEngine &engine)
    : widgets(widgets)
    , engine(engine)
{
    connect(widgets.saturation, &QSlider::valueChanged, this, [this](int value) { adjust(Adjustment::Saturation, value); });
    connect(widgets.brightness, &QSlider::valueChanged, this, [this](int value) { adjust(Adjustment::Brightness, value); });
    connect(widgets.contrast, &QSlider::valueChanged, this, [this](int value) { adjust(Adjustment::Contrast, value); });
    connect(widgets.reset, &QAbstractButton::clicked, this, &EffectTab::reset);
}

void EffectTab::applyValues(const QStringList &values)
{
    widgets.saturation->setValue(values.value(0).toInt());
    widgets.brightness->setValue(values.value(1).toInt());
    widgets.contrast->setValue(values.value(2).toInt());
}

void EffectTab::reset()
{
    applyValues({"0", "0", "0"});
}

// The picture on show takes the new colours at once, also while no new
// picture comes (paused, stopped, ended).
void EffectTab::adjust(Adjustment adjustment, int value)
{
    PlayerHostState &host = engine.host();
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
