// The edit dialog's preview transport: play, pause, stop, seeking with the time
// slider, playing the trimmed range, volume and mute, the position display and
// the painting of the two previews.
#include "nextplayer.h"

#include "ui_nextPlayer.h"

#include <QPainter>
#include <QTime>

#include <cmath>

namespace {
constexpr int positionPollMs = 200;
constexpr int stopWhilePlayingMs = 70;
constexpr int stopWhilePausedMs = 80;
constexpr int trimCheckMs = 100;
constexpr double microsecondsPerSecond = 1000000.0;
const QRect previewRegion(QPoint(9, 28), QPoint(809, 489));
const QRect sourceArea(16, 65, 344, 258);
const QRect resultArea(375, 65, 344, 258);
const QColor previewBackground(40, 40, 40);

// Where the crop of a 'source' picture shown at 'imageRect' lands in the
// result area: in the proportions its frame has on the source preview, as
// large as fits, centred. The output shows the crop in these proportions.
QRectF croppedResultRect(const QRectF &imageRect, const QSize &source, const QRect &crop)
{
    const QSizeF shown(crop.width() * imageRect.width() / source.width(),
                       crop.height() * imageRect.height() / source.height());
    const QSizeF fitted = shown.scaled(resultArea.size(), Qt::KeepAspectRatio);
    return QRectF(QPointF(resultArea.x() + (resultArea.width() - fitted.width()) / 2,
                          resultArea.y() + (resultArea.height() - fitted.height()) / 2),
                  fitted);
}

// The part of a picture rendered at 'rendered' size that shows 'crop' of its
// source of 'source' size.
QRectF renderedPart(const QRect &crop, const QSize &source, const QSize &rendered)
{
    const double perColumn = double(rendered.width()) / source.width();
    const double perRow = double(rendered.height()) / source.height();
    return QRectF(crop.x() * perColumn, crop.y() * perRow, crop.width() * perColumn, crop.height() * perRow);
}
}

QString nextPlayer::secondsToTimeText(double seconds)
{
    return dialogTimeText(seconds);
}

// The position display: where the playback stands, of how long the file plays.
void nextPlayer::showPosition(double seconds)
{
    ui->labelTime->setText(secondsToTimeText(seconds) + " / " + secondsToTimeText(source.playDuration()));
}

void nextPlayer::setTransportButtons(bool showStart, bool showPlay, bool showPause, bool stopEnabled, bool trimEnabled)
{
    ui->pushButton_2->setVisible(showStart);
    ui->pushButtonPlay->setVisible(showPlay);
    ui->pushButtonPause->setVisible(showPause);
    ui->pushButtonStop->setEnabled(stopEnabled);
    ui->pushButtonPlayTrim->setEnabled(trimEnabled);
}

void nextPlayer::showPlaying()
{
    stopDelayTimer.stop();   // a Stop still waiting to pause would halt the new play
    ui->pushButtonPlay->hide();
    ui->pushButtonPause->show();
    ui->pushButtonStop->setEnabled(true);
    ui->pushButtonPlayTrim->setEnabled(false);
}

bool nextPlayer::hasPlayback() const
{
    return engine.isRunning() && engine.hasActivePlayer();
}

// The knob moves to the time sought at once, also while stopped or ended.
void nextPlayer::requestSeekToSeconds(double seconds)
{
    if (source.duration() > 0 && !ui->horizontalSliderTime->isSliderDown())
        ui->horizontalSliderTime->setValue(static_cast<int>(std::lround(seconds / source.duration() * timeSliderSteps)));
    requestSeek(static_cast<int64_t>(seconds * microsecondsPerSecond));
}

// The knob at 'position' and the preview sought to the time under it.
void nextPlayer::seekToSliderPosition(int position)
{
    ui->horizontalSliderTime->setValue(position);
    requestSeekToSeconds(source.duration() * position / timeSliderSteps);
}

// A seek leaves the end of the media: the position display runs again, and
// the engine reports the next end afresh.
void nextPlayer::requestSeek(int64_t microseconds)
{
    engine.requestSeek(microseconds);
    if (engine.host().endOfMedia) {
        engine.host().endOfMedia = 0;
        positionTimer.start(positionPollMs);
    }
}

// A playback that has not reached the end of the media; an ended one waits
// for a start from the beginning.
bool nextPlayer::hasUnendedPlayback() const
{
    return hasPlayback() && !engine.host().endOfMedia;
}

// The Watermark tab's own dialogs hold the preview while they are open.
void nextPlayer::pauseForDialog()
{
    if (hasUnendedPlayback())
        on_pushButtonPause_clicked();
}

void nextPlayer::playAfterDialog()
{
    if (hasUnendedPlayback())
        on_pushButtonPlay_clicked();
}

void nextPlayer::on_pushButtonPlay_clicked()
{
    showPlaying();
    if (engine.isPaused())
        engine.toggleDialogPause();
}

void nextPlayer::on_pushButtonPause_clicked()
{
    setTransportButtons(false, true, false, true, false);
    if (hasPlayback() && !engine.isPaused())
        engine.toggleDialogPause();
}

void nextPlayer::on_pushButtonStop_clicked()
{
    setTransportButtons(false, true, false, false, true);
    trimPlayTimer.stop();
    if (!hasPlayback())
        return;
    const bool wasPaused = engine.isPaused();
    if (wasPaused)
        engine.toggleDialogPause();
    ui->horizontalSliderTime->setValue(0);
    requestSeek(0);
    stopDelayTimer.start(wasPaused ? stopWhilePausedMs : stopWhilePlayingMs);
}

// The knob went to the start with Stop; a trim seek since then keeps its place.
void nextPlayer::NowStop()
{
    if (hasPlayback() && !engine.isPaused())
        engine.toggleDialogPause();
}

void nextPlayer::on_pushButtonPlayTrim_clicked()
{
    showPlaying();
    const double start = trim->startSeconds();
    if (!hasPlayback())
        return;
    requestSeekToSeconds(start);
    if (engine.isPaused())
        engine.toggleDialogPause();
    trimPlayTimer.start(trimCheckMs);
}

// Until the picture at the trim start is out, the playback time is still the
// one the seek left (the end of the file, after the end).
void nextPlayer::playTrimTimer()
{
    if (engine.seekPictureShown() && engine.host().playbackTime >= trim->endSeconds())
        on_pushButtonStop_clicked();
    else
        trimPlayTimer.start(trimCheckMs);
}

void nextPlayer::on_horizontalSliderTime_sliderPressed()
{
    if (positionDrag.press())
        positionTimer.stop();
}

void nextPlayer::on_horizontalSliderTime_sliderMoved(int position)
{
    const int64_t duration = engine.durationMicroseconds();
    if (!hasPlayback() || duration <= 0)
        return;
    requestSeek(static_cast<int64_t>(static_cast<double>(position) / timeSliderSteps * duration));
    positionDrag.sought();
}

void nextPlayer::on_horizontalSliderTime_sliderReleased()
{
    if (positionDrag.release())
        positionTimer.start(positionPollMs);
}

void nextPlayer::on_horizontalSliderData_valueChanged(int value)
{
    engine.host().playerVolume = value;
}

void nextPlayer::on_MuteButton_clicked()
{
    setMuted(muteButtons(), engine.host(), true);
}

void nextPlayer::on_unMuteButton_clicked()
{
    setMuted(muteButtons(), engine.host(), false);
}

MuteButtons nextPlayer::muteButtons() const
{
    return MuteButtons{ui->MuteButton, ui->unMuteButton, ui->horizontalSliderData};
}

void nextPlayer::scanTimer()
{
    if (engine.isRunning() && engine.hasOpenInput()) {
        const double playDuration = static_cast<double>(engine.durationMicroseconds() / static_cast<int64_t>(microsecondsPerSecond));
        source.setPlayDuration(playDuration);
        const double time = engine.host().playbackTime;
        // Stopped or ended, the knob stays where Stop, the end or the last seek put it.
        const bool stopped = !ui->pushButtonStop->isEnabled();
        if (!ui->horizontalSliderTime->isSliderDown() && !stopped)
            ui->horizontalSliderTime->setValue(playDuration >= 1 ? static_cast<int>(time / playDuration * timeSliderSteps) : 0);
        ui->lineEditTime->setText(QString::number(static_cast<qint64>(time * 100) / 100.0, 'g', 6));
        showPosition(time);
        trim->limitLength(playDuration);
    }
    if (engine.host().endOfMedia != 1) {
        positionTimer.start(positionPollMs);
        return;
    }
    ui->horizontalSliderTime->setValue(0);
    showPosition(0);
    setTransportButtons(true, false, false, false, true);
}

void nextPlayer::upImage()
{
    if (!crop->followsSourceSize())
        crop->showSourceSize();
    update(previewRegion);
}

void nextPlayer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    trim->paintRangeLine(painter);
    paintPreviews(painter);
}

// The source picture letterboxed on the left; the crop of the adjusted picture
// on the right. The crop is in source pixels; the pictures are rendered at the
// size they are drawn at.
void nextPlayer::paintPreviews(QPainter &painter)
{
    const PlayerHostState &host = engine.host();
    // The last picture stays on show once the media has ended.
    if (host.adjustedImage.isNull() || host.adjustedImage.width() <= 2 || host.sourceSize.isEmpty())
        return;
    painter.fillRect(sourceArea, previewBackground);
    painter.drawImage(host.imageRect, host.sourceImage);
    const QRect shown = crop->inSource().intersected(QRect(QPoint(0, 0), host.sourceSize));
    if (shown.isEmpty())
        return;
    painter.setPen(QPen(Qt::red, 2, Qt::DashDotLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(crop->frameInPreview());
    painter.fillRect(resultArea, previewBackground);
    const QRectF result = croppedResultRect(host.imageRect, host.sourceSize, shown);
    painter.drawImage(result, host.adjustedImage, renderedPart(shown, host.sourceSize, host.adjustedImage.size()));
    paintWatermark(painter, result, shown);
}
