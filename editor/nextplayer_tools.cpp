// The Crop, Trim and Effect tabs' slot names, handing on to the tabs, and the
// edit result that sums the tabs up.
#include "nextplayer.h"

#include "ui_nextPlayer.h"


void nextPlayer::setSourceDetails(const QSize &frameSize, int durationSeconds)
{
    source.setJobDetails(frameSize, durationSeconds);
    crop->showSourceSize();
}

// The job's crop, effect and trim, as the launch hands them over.
void nextPlayer::applyLaunchSettings(const QStringList &settings)
{
    crop->applyValues(settings.mid(0, 4));
    effect->applyValues(settings.mid(4, 3));
    trim->applySettings(settings.mid(7, 3));
}

void nextPlayer::on_resetCrop_clicked()
{
    crop->reset();
}

void nextPlayer::on_hSliderSaturation_valueChanged(int value)
{
    effect->adjust(EffectTab::Adjustment::Saturation, value);
}

void nextPlayer::on_hSliderBrightness_valueChanged(int value)
{
    effect->adjust(EffectTab::Adjustment::Brightness, value);
}

void nextPlayer::on_hSliderContrast_valueChanged(int value)
{
    effect->adjust(EffectTab::Adjustment::Contrast, value);
}

void nextPlayer::on_resetEffect_clicked()
{
    effect->reset();
}

void nextPlayer::on_pushButtonStart_clicked()
{
    trim->applyStart();
}

void nextPlayer::on_pushButtonEnd_clicked()
{
    trim->applyEnd();
}

void nextPlayer::on_pushButtonTrim_clicked()
{
    trim->applyLength();
}

void nextPlayer::on_resetTrim_clicked()
{
    trim->reset();
}

// ---- The result ----

EditResult nextPlayer::buildEditResult() const
{
    EditResult edit;
    trim->addTo(edit);
    crop->addTo(edit);
    effect->addTo(edit);
    edit.watermark = currentWatermark();
    return edit;
}
