#include "editor/edittransport.h"

#include "editor/editsource.h"
#include "player/previewengine.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>

#include <cmath>

namespace {
constexpr int autoPlayDelayMs = 50;
constexpr int firstPositionPollMs = 100;
constexpr int positionPollMs = 200;
constexpr int stopWhilePlayingMs = 70;
constexpr int stopWhilePausedMs = 80;
constexpr int rangeCheckMs = 100;
constexpr double microsecondsPerSecond = 1000000.0;

// A time the engine tells in microseconds, in seconds; none while it tells none.
std::optional<double> inSeconds(std::optional<int64_t> microseconds)
{
    return microseconds ? std::optional<double>(static_cast<double>(*microseconds) / microsecondsPerSecond) : std::nullopt;
}
}

EditTransport::EditTransport(const TransportWidgets &widgets, PreviewEngine &engine, EditSource &source, const RangeReader &range)
    : widgets(widgets)
    , engine(engine)
    , source(source)
    , range(range)
    , positionDrag(engine)
{
    widgets.sound.unMute->setEnabled(false);
    widgets.sound.unMute->hide();
    engine.host().playerVolume = widgets.sound.volume->value();
    engine.host().renderToImage = 1;

    for (QTimer *timer : {&positionTimer, &stopDelayTimer, &autoPlayTimer, &rangePlayTimer})
        timer->setSingleShot(true);
    connect(&positionTimer, &QTimer::timeout, this, &EditTransport::showProgress);
    connect(&stopDelayTimer, &QTimer::timeout, this, &EditTransport::finishStop);
    connect(&rangePlayTimer, &QTimer::timeout, this, &EditTransport::checkRangeEnd);
    connect(&autoPlayTimer, &QTimer::timeout, this, &EditTransport::start);

    connect(widgets.start, &QAbstractButton::clicked, this, &EditTransport::start);
    connect(widgets.play, &QAbstractButton::clicked, this, &EditTransport::play);
    connect(widgets.pause, &QAbstractButton::clicked, this, &EditTransport::pause);
    connect(widgets.stop, &QAbstractButton::clicked, this, &EditTransport::stop);
    connect(widgets.playRange, &QAbstractButton::clicked, this, &EditTransport::playRange);
    connect(widgets.position, &QSlider::sliderPressed, this, &EditTransport::pressPosition);
    connect(widgets.position, &QSlider::sliderMoved, this, &EditTransport::movePosition);
    connect(widgets.position, &QSlider::sliderReleased, this, &EditTransport::releasePosition);
    connect(widgets.sound.volume, &QSlider::valueChanged, this, &EditTransport::setVolume);
    connect(widgets.sound.mute, &QAbstractButton::clicked, this, [this] { muteSound(true); });
    connect(widgets.sound.unMute, &QAbstractButton::clicked, this, [this] { muteSound(false); });

    // A playback that could not play its file has ended, and the user has
    // been told why: the transport stands stopped, and a Play tries again.
    connect(&engine, &PreviewEngine::playbackEnded, this, &EditTransport::stop);

    setButtons(true, false, false, false, true);
    widgets.position->setValue(1);
    autoPlayTimer.start(autoPlayDelayMs);
}

void EditTransport::setFile(const QString &path)
{
    inputFile = path;
}

void EditTransport::start()
{
    // Until a job's file is given there is nothing to play, nor to tell of.
    if (inputFile.isEmpty())
        return;
    setButtons(false, false, true, true, false);
    stopDelayTimer.stop();
    engine.host().endOfMedia = 0;
    positionTimer.start(firstPositionPollMs);
    engine.startDialogPreview(inputFile);
}

void EditTransport::shutDown()
{
    autoPlayTimer.stop();
    positionTimer.stop();
    stopDelayTimer.stop();
    rangePlayTimer.stop();
    if (engine.hasActivePlayer())
        engine.stopDialogPlayer();
}

// The position display: where the playback stands, of how long the file plays.
void EditTransport::showPosition(double seconds)
{
    widgets.positionText->setText(dialogTimeText(seconds) + " / " + dialogTimeText(source.playDuration()));
}

void EditTransport::setButtons(bool showStart, bool showPlay, bool showPause, bool stopEnabled, bool rangeEnabled)
{
    widgets.start->setVisible(showStart);
    widgets.play->setVisible(showPlay);
    widgets.pause->setVisible(showPause);
    widgets.stop->setEnabled(stopEnabled);
    widgets.playRange->setEnabled(rangeEnabled);
}

void EditTransport::showPlaying()
{
    stopDelayTimer.stop();   // a Stop still waiting to pause would halt the new play
    widgets.play->hide();
    widgets.pause->show();
    widgets.stop->setEnabled(true);
    widgets.playRange->setEnabled(false);
}

bool EditTransport::hasPlayback() const
{
    return engine.isRunning() && engine.hasActivePlayer();
}

void EditTransport::seekToSeconds(double seconds)
{
    if (source.duration() > 0 && !widgets.position->isSliderDown())
        widgets.position->setValue(static_cast<int>(std::lround(seconds / source.duration() * timeSliderSteps)));
    requestSeek(static_cast<int64_t>(seconds * microsecondsPerSecond));
}

void EditTransport::seekToSliderPosition(int position)
{
    widgets.position->setValue(position);
    seekToSeconds(source.duration() * position / timeSliderSteps);
}

// A seek leaves the end of the media: the position display runs again, and
// the engine reports the next end afresh.
void EditTransport::requestSeek(int64_t microseconds)
{
    engine.requestSeek(microseconds);
    if (engine.host().endOfMedia) {
        engine.host().endOfMedia = 0;
        positionTimer.start(positionPollMs);
    }
}

// A playback that has not reached the end of the media; an ended one waits
// for a start from the beginning.
bool EditTransport::hasUnendedPlayback() const
{
    return hasPlayback() && !engine.host().endOfMedia;
}

void EditTransport::pauseForBox()
{
    if (hasUnendedPlayback())
        pause();
}

void EditTransport::playAfterBox()
{
    if (hasUnendedPlayback())
        play();
}

void EditTransport::play()
{
    if (!hasPlayback()) {
        start();
        return;
    }
    showPlaying();
    if (engine.isPaused())
        engine.toggleDialogPause();
}

void EditTransport::pause()
{
    setButtons(false, true, false, true, false);
    if (hasPlayback() && !engine.isPaused())
        engine.toggleDialogPause();
}

void EditTransport::stop()
{
    setButtons(false, true, false, false, true);
    rangePlayTimer.stop();
    engine.setStopTime(std::nullopt);
    if (!hasPlayback())
        return;
    const bool wasPaused = engine.isPaused();
    if (wasPaused)
        engine.toggleDialogPause();
    widgets.position->setValue(0);
    requestSeek(0);
    stopDelayTimer.start(wasPaused ? stopWhilePausedMs : stopWhilePlayingMs);
}

// The knob went to the start with Stop; a trim seek since then keeps its place.
void EditTransport::finishStop()
{
    if (hasPlayback() && !engine.isPaused())
        engine.toggleDialogPause();
}

void EditTransport::playRange()
{
    if (!hasPlayback())
        start();
    showPlaying();
    if (!hasPlayback())
        return;
    seekToSeconds(range.start());
    engine.setStopTime(range.end());
    if (engine.isPaused())
        engine.toggleDialogPause();
    rangePlayTimer.start(rangeCheckMs);
}

// The engine pauses at the trim end itself, however late this check comes;
// an end the user moves meanwhile becomes its stop time.
void EditTransport::checkRangeEnd()
{
    if (engine.stoppedAtStopTime()) {
        stop();
        return;
    }
    engine.setStopTime(range.end());
    rangePlayTimer.start(rangeCheckMs);
}

void EditTransport::pressPosition()
{
    if (positionDrag.press())
        positionTimer.stop();
}

void EditTransport::movePosition(int position)
{
    const int64_t duration = engine.durationMicroseconds();
    if (!hasPlayback() || duration <= 0)
        return;
    requestSeek(static_cast<int64_t>(static_cast<double>(position) / timeSliderSteps * duration));
    positionDrag.sought();
}

void EditTransport::releasePosition()
{
    if (positionDrag.release())
        positionTimer.start(positionPollMs);
}

void EditTransport::setVolume(int value)
{
    engine.host().playerVolume = value;
}

void EditTransport::muteSound(bool muted)
{
    setMuted(widgets.sound, engine.host(), muted);
}

void EditTransport::showProgress()
{
    if (engine.isRunning() && engine.hasOpenInput()) {
        source.setPlayDuration(static_cast<double>(engine.durationMicroseconds()) / microsecondsPerSecond);
        source.setLastPicture(inSeconds(engine.lastPictureMicroseconds()));
        source.setSoundEnd(inSeconds(engine.soundEndMicroseconds()));
        const double playDuration = source.playDuration();
        const double time = engine.host().playbackTime;
        // Stopped or ended, the knob stays where Stop, the end or the last seek put it.
        const bool stopped = !widgets.stop->isEnabled();
        if (!widgets.position->isSliderDown() && !stopped)
            widgets.position->setValue(playDuration >= 1 ? static_cast<int>(time / playDuration * timeSliderSteps) : 0);
        widgets.positionSeconds->setText(QString::number(static_cast<qint64>(time * 100) / 100.0, 'g', 6));
        showPosition(time);
        emit durationRead(playDuration);
    }
    if (engine.host().endOfMedia != 1) {
        positionTimer.start(positionPollMs);
        return;
    }
    widgets.position->setValue(0);
    showPosition(0);
    setButtons(true, false, false, false, true);
}
