// The dialog's slot names of old: each hands on to the tab or the transport
// that owns the widget, which connects the widget itself.
#include "nextplayer.h"

// The Start button and TimerPlay both go through the transport's start, so playback begins the
// same way whichever of them triggers it.
void nextPlayer::on_pushButton_2_clicked()
{
    transport->start();
}

void nextPlayer::TimerPlay()
{
    transport->start();
}

// Both the close corner and Cancel reject. Qt's reject() goes through done(), which this dialog
// overrides, so playback stops there before the window closes.
void nextPlayer::on_closeButton_clicked()
{
    reject();
}

void nextPlayer::on_pushButtonCancel_clicked()
{
    reject();
}

void nextPlayer::on_pushButtonPlay_clicked()
{
    transport->play();
}

void nextPlayer::on_pushButtonPause_clicked()
{
    transport->pause();
}

void nextPlayer::on_pushButtonStop_clicked()
{
    transport->stop();
}

void nextPlayer::on_pushButtonPlayTrim_clicked()
{
    transport->playRange();
}

// Press, move and release reach the transport in that order during one drag of the time knob. The
// transport can rely on a press having come before the moves it receives.
void nextPlayer::on_horizontalSliderTime_sliderPressed()
{
    transport->pressPosition();
}

void nextPlayer::on_horizontalSliderTime_sliderMoved(int position)
{
    transport->movePosition(position);
}

void nextPlayer::on_horizontalSliderTime_sliderReleased()
{
    transport->releasePosition();
}

// Mute and unmute share one transport call, and the flag says which way to go.
void nextPlayer::on_MuteButton_clicked()
{
    transport->muteSound(true);
}

void nextPlayer::on_unMuteButton_clicked()
{
    transport->muteSound(false);
}

void nextPlayer::on_horizontalSliderData_valueChanged(int value)
{
    transport->setVolume(value);
}

// scanTimer and playTrimTimer are polling slots. Each call only asks the transport to do one check
// or update.
void nextPlayer::scanTimer()
{
    transport->showProgress();
}

void nextPlayer::playTrimTimer()
{
    transport->checkRangeEnd();
}

void nextPlayer::NowStop()
{
    transport->finishStop();
}

void nextPlayer::on_resetCrop_clicked()
{
    crop->reset();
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

// The three effect sliders share one adjust call, and the Adjustment tag tells the tab which
// slider moved.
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

void nextPlayer::on_checkBoxEnableWatermark_clicked(bool checked)
{
    watermark->enableByUser(checked);
}

// The clicked state is ignored because the button that fired already says which watermark kind was
// chosen.
void nextPlayer::on_radioButtonText_clicked(bool)
{
    watermark->chooseText();
}

void nextPlayer::on_radioButtonPicture_clicked(bool)
{
    watermark->choosePicture();
}

void nextPlayer::on_lineEditText_textChanged(const QString &text)
{
    watermark->takeText(text);
}

void nextPlayer::on_pushButtonPic_clicked()
{
    watermark->pickPicture();
}

void nextPlayer::on_pushButtonFontDia_clicked()
{
    watermark->pickFont();
}

// The five watermark spin boxes share boxChanged, and the Box tag names which one changed.
void nextPlayer::on_spinBoxHorizontal_valueChanged(int value)
{
    watermark->boxChanged(WatermarkTab::Box::Horizontal, value);
}

void nextPlayer::on_spinBoxVertical_valueChanged(int value)
{
    watermark->boxChanged(WatermarkTab::Box::Vertical, value);
}

void nextPlayer::on_spinBoxTransparent_valueChanged(int value)
{
    watermark->boxChanged(WatermarkTab::Box::Transparency, value);
}

void nextPlayer::on_spinBoxWatermarkWidth_valueChanged(int value)
{
    watermark->boxChanged(WatermarkTab::Box::Width, value);
}

void nextPlayer::on_spinBoxWatermarkHeight_valueChanged(int value)
{
    watermark->boxChanged(WatermarkTab::Box::Height, value);
}
