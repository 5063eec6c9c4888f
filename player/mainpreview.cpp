/*
 * Drives the main preview's transport controls around a PreviewEngine. It switches buttons between
 * playing, paused and stopped, polls the engine's host state on a timer to move the position
 * slider and time label, and turns slider drags into seeks. Stop is split in two: stop seeks to
 * zero and asks the engine to pause at that picture, then finishStop, after a short timer, pauses
 * playback if it is still running. previewPaused mirrors the engine's pause so the button look can
 * be flipped.
 */
#include "player/mainpreview.h"

#include "jobcore/timetext.h"
#include "player/previewcursor.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSlider>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int positionPollMs = 300;
constexpr int positionPollAfterDragMs = 200;
constexpr int stopDelayMs = 70;
constexpr int stopDelayWhenPausedMs = 80;

} // namespace

MainPreview::MainPreview(const TransportControls &controls, QObject *parent)
    : QObject(parent), ui(controls)
{
    previewEngine.setDisplayCanvasSize(ui.movieArea->size());
    ui.movieArea->setCursor(previewAreaCursor());
    connect(&previewEngine, &PreviewEngine::pictureReady, this, &MainPreview::pictureChanged);
    connect(&previewEngine, &PreviewEngine::engineMessage, this, &showEngineMessage);
    connect(&previewEngine, &PreviewEngine::playbackEnded, this, &MainPreview::showTornDown);
    connect(&previewEngine, &PreviewEngine::inputUnreadable, this, &showUnreadableInput);
}

void MainPreview::play(const QString &inputFile)
{
    // Stopping the timer keeps a pending finishStop from pausing the new playback.
    ui.stopDelayTimer->stop(); // a Stop still waiting to pause would halt the new play
    ui.focusHome->setFocus(Qt::OtherFocusReason);
    ui.play->hide();
    ui.pause->show();
    ui.stop->setEnabled(true);
    ui.capture->setEnabled(true);
    ui.movieArea->setEnabled(true);
    if (!ui.positionTimer->isActive())
        ui.positionTimer->start(positionPollMs);
    // With no file, only the controls and the poll are switched to playing.
    if (inputFile.isEmpty())
        return;
    ui.movieArea->show();
    previewEngine.setDisplayCanvasSize(ui.movieArea->size());
    previewEngine.startPreview(inputFile);
}

void MainPreview::togglePauseButton()
{
    // The poll is stopped while the state flips and then restarted with a full interval.
    ui.positionTimer->stop();
    previewEngine.togglePause();
    // Leaving pause restores the pause look; entering pause shows the play picture.
    if (previewPaused) {
        showPauseLook(true);
        previewPaused = false;
    } else {
        ui.stop->setEnabled(true);
        previewPaused = true;
        showPauseLook(false);
    }
    ui.positionTimer->start(positionPollMs);
}

bool MainPreview::pauseIfPlaying()
{
    // Returns true only when this call paused the playback.
    if (!isPlaying())
        return false;
    togglePauseButton();
    return true;
}

void MainPreview::stop()
{
    ui.focusHome->setFocus(Qt::OtherFocusReason);
    ui.movieArea->setEnabled(false);
    showStoppedControls();
    if (!previewEngine.isRunning())
        return;
    // Read before the seek, because the delay that follows is longer for a paused engine.
    const bool wasPaused = previewEngine.isPaused();
    previewEngine.requestSeek(0);
    previewEngine.pauseAtSeekPicture();
    ui.stopDelayTimer->start(wasPaused ? stopDelayWhenPausedMs : stopDelayMs);
}

void MainPreview::showStoppedControls()
{
    showPauseLook(true);
    previewPaused = false;
    updateTimeLabel(0);
    ui.play->show();
    ui.pause->hide();
    ui.stop->setEnabled(false);
    ui.capture->setEnabled(false);
}

void MainPreview::finishStop()
{
    ui.stopDelayTimer->stop();
    ui.position->setValue(0);
    // A playback still running after the delay is paused here; one already paused stays so.
    if (isPlaying())
        previewEngine.togglePause();
}

// Armed sooner after a selection or a drag, the poll then repeats at its own
// pace on the same timer.
void MainPreview::pollPosition()
{
    PlayerHostState &host = previewEngine.host();
    if (previewEngine.isRunning() && previewEngine.hasOpenInput() && !host.endOfMedia) {
        const double seconds = host.playbackTime;
        const int64_t duration = previewEngine.durationMicroseconds() / 1000000;
        // Example: 30 s played of a 120 s duration sets the slider to 25. Duration is in whole
        // seconds, and zero leaves the slider at its minimum.
        if (ui.position->isEnabled() && ui.stop->isEnabled()) {
            ui.position->setValue(duration > 0 ? int(seconds / double(duration) * 100) : ui.position->minimum());
            updateTimeLabel(seconds);
        }
    }
    // The flag is cleared first so the rewind runs once. The engine is unpaused so that stop sees
    // a running playback and takes the shorter delay.
    if (previewEngine.isRunning() && host.endOfMedia) {
        // Played to the end: rewind to the start and pause there.
        host.endOfMedia = 0;
        if (previewEngine.isPaused())
            previewEngine.togglePause();
        ui.position->setValue(0);
        stop();
    }
    // After a 200 ms post-drag arm, this puts the timer back to its regular pace.
    if (ui.positionTimer->interval() != positionPollMs)
        ui.positionTimer->start(positionPollMs);
}

void MainPreview::updateTimeLabel(double seconds)
{
    const std::optional<int> duration = ui.jobDuration();
    if (!duration) {
        ui.time->setText(QStringLiteral("00:00:00 / 00:00:00"));
        return;
    }
    // The position is clamped to the job's duration so the label never reads past the end.
    const int position = std::min(int(seconds), *duration);
    ui.time->setText(secondsToTimeText(position) + QStringLiteral(" / ") + secondsToTimeText(*duration));
}

void MainPreview::sliderPressed()
{
    // Stopping the poll keeps it from setting the slider's value under the drag.
    if (positionDrag.press())
        ui.positionTimer->stop();
}

void MainPreview::sliderMoved(int percent)
{
    if (!previewEngine.isRunning())
        return;
    // Example: 50 percent of 120 000 000 µs seeks to 60 000 000 µs.
    previewEngine.requestSeek(int64_t(percent / 100.0 * double(previewEngine.durationMicroseconds())));
    positionDrag.sought();
}

void MainPreview::sliderReleased()
{
    if (positionDrag.release())
        ui.positionTimer->start(positionPollAfterDragMs);
}

void MainPreview::setVolume(int volume)
{
    // The sound callback clamps this to 0..SDL_MIX_MAXVOLUME when mixing.
    previewEngine.host().playerVolume = volume;
}

void MainPreview::mute()
{
    setMuted(muteButtons(), previewEngine.host(), true);
}

void MainPreview::unMute()
{
    setMuted(muteButtons(), previewEngine.host(), false);
}

MuteButtons MainPreview::muteButtons() const
{
    return MuteButtons{ui.mute, ui.unMute, ui.volume};
}

void MainPreview::tearDown()
{
    previewEngine.stopMainPlayer();
    showTornDown();
}

void MainPreview::showTornDown()
{
    ui.stopDelayTimer->stop();
    showStoppedControls();
    ui.movieArea->setEnabled(false);
    ui.position->setValue(0);
    positionDrag.forget();
    // The picture is emptied and pictureChanged emitted so the view redraws blank.
    previewEngine.host().previewImage = QImage();
    emit pictureChanged();
}

QImage MainPreview::shownPicture() const
{
    const PlayerHostState &host = previewEngine.host();
    // A running sound-only file shows the visualisation canvas instead of a still picture.
    if (previewEngine.hasActivePlayer() && !previewEngine.hasVideo() && !host.canvas.image.isNull())
        return host.canvas.image;
    return host.previewImage;
}

QImage MainPreview::snapshotPicture() const
{
    const QImage fullSize = previewEngine.fullSizePicture();
    // Falls back to the shown picture when the engine has no full-size one.
    return fullSize.isNull() ? shownPicture() : fullSize;
}

// The pause button shows the pause picture while playing and the play picture
// while paused (the skin gives it the pause picture).
void MainPreview::showPauseLook(bool pauseLook)
{
    // An empty style sheet lets the skin's own pause picture show again.
    ui.pause->setStyleSheet(pauseLook ? QString()
                                      : QStringLiteral("QPushButton { image: url(skins/default/play.png); }"
                                                       "QPushButton:disabled { image: url(skins/default/play_d.png); }"));
}
