#include "playback/ffmpegmediaplayback.h"

#include "playback/playerstate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace {

// Events the playback's threads post to its engine, tagged with the playback's serial.
enum EngineEventType {
    RefreshEventType = QEvent::User + 25,
    QuitEventType = QEvent::User + 26,
    MessageEventType = QEvent::User + 27,
    UnreadableEventType = QEvent::User + 28,
};

class EngineEvent : public QEvent {
public:
    EngineEvent(EngineEventType type, int serial, const QString &text = QString())
        : QEvent(QEvent::Type(type)), serial(serial), text(text)
    {
    }
    const int serial;
    const QString text;
};

// Qt's event queue hands an event from the posting thread to the GUI thread
// under a lock of its own, inside the uninstrumented QtCore. A ThreadSanitizer
// build is told of that hand-over as if both sides took one lock (before each
// post and before each delivery); in any other build this does nothing.
#if defined(__SANITIZE_THREAD__)
char eventQueueLock;
void announceEventHandOver()
{
    __tsan_acquire(&eventQueueLock);
    __tsan_release(&eventQueueLock);
}
#else
void announceEventHandOver() {}
#endif

void post(PlayerState &state, EngineEventType type, const QString &text = QString())
{
    auto *event = new EngineEvent(type, state.serial, text);
    announceEventHandOver();
    QCoreApplication::postEvent(&state.engine, event);
}

// Joins a torn-down playback's threads (the reading thread closes the sound
// device and ends the decoding threads) and releases it.
void endPlayback(PlayerState *state)
{
    if (state->demuxThreadHandle.joinable())
        state->demuxThreadHandle.join();
    if (state->refreshThreadHandle.joinable())
        state->refreshThreadHandle.join();
    delete state;
}

} // namespace

void postRefresh(PlayerState &state)
{
    post(state, RefreshEventType);
}

void postQuit(PlayerState &state)
{
    post(state, QuitEventType);
}

void postMessage(PlayerState &state, const QString &text)
{
    post(state, MessageEventType, text);
}

void postUnreadable(PlayerState &state)
{
    post(state, UnreadableEventType);
}

PlayerState::PlayerState(QObject &engine, PlayerHostState &host, PreviewRole role, int serial, std::string fileName)
    : engine(engine), host(host), role(role), serial(serial), fileName(std::move(fileName))
{
    // A pause before the first picture is shown moves the schedule by the time since the start.
    pictureClock.updatedAt = wallSeconds();
}

PlayerState::~PlayerState()
{
    for (SubtitleSlot &slot : subtitles.ring)
        freeSubtitleSlot(slot);
    av_frame_free(&subtitledFrame);
    av_frame_free(&shownFrame);
    sws_freeContext(subtitleScaler);
}

FfmpegMediaPlayback::FfmpegMediaPlayback(QObject &engine, PlayerHostState &host, PreviewRole role)
    : engine(engine), hostState(host), engineRole(role)
{
    // The media libraries would otherwise write their notes on the console.
    av_log_set_level(AV_LOG_QUIET);
    // SDL would otherwise take over SIGINT and SIGTERM.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

FfmpegMediaPlayback::~FfmpegMediaPlayback()
{
    teardown();
    endingPlaybacks.clear(); // each waits for its playback's end
    if (ownsSoundSubsystem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void FfmpegMediaPlayback::start(const QString &fileName, bool seekToStart)
{
    // The sound device is opened for the first playback, not with the window:
    // a program that never plays starts without it.
    if (!ownsSoundSubsystem)
        ownsSoundSubsystem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    teardown();
    auto state = std::make_unique<PlayerState>(engine, hostState, engineRole, ++playbackSerial,
                                               QFile::encodeName(fileName).toStdString());
    state->pictureArea = engineRole == PreviewRole::Main ? hostState.canvas.size : hostState.previewArea.size().toSize();
    // Live from now on, so that the host's controls act on it at once.
    state->readThreadLive = true;
    try {
        state->demuxThreadHandle = std::thread(demuxThread, state.get());
    } catch (const std::system_error &) {
        return;
    }
    activePlayer = std::move(state);
    if (seekToStart)
        requestSeek(1);
}

void FfmpegMediaPlayback::teardown()
{
    if (!activePlayer)
        return;
    activePlayer->abortRequest = true;
    wakePlayback(*activePlayer);
    forgetEndedPlaybacks();
    // Its events still queued are dropped by their serial from now on.
    PlayerState *ending = activePlayer.release();
    try {
        endingPlaybacks.push_back(std::async(std::launch::async, endPlayback, ending));
    } catch (const std::system_error &) {
        endPlayback(ending);
    }
}

void FfmpegMediaPlayback::forgetEndedPlaybacks()
{
    const auto ended = [](const std::future<void> &ending) {
        return ending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    };
    endingPlaybacks.erase(std::remove_if(endingPlaybacks.begin(), endingPlaybacks.end(), ended),
                          endingPlaybacks.end());
}

bool FfmpegMediaPlayback::hasActivePlayer() const
{
    return activePlayer != nullptr;
}

bool FfmpegMediaPlayback::isRunning() const
{
    return activePlayer && activePlayer->readThreadLive;
}

bool FfmpegMediaPlayback::hasOpenInput() const
{
    return activePlayer && activePlayer->inputOpen;
}

bool FfmpegMediaPlayback::hasVideo() const
{
    return activePlayer && activePlayer->hasVideo;
}

bool FfmpegMediaPlayback::isPaused() const
{
    return activePlayer && activePlayer->paused;
}

int FfmpegMediaPlayback::togglePause()
{
    if (!activePlayer)
        return 0;
    return ::togglePause(*activePlayer);
}

void FfmpegMediaPlayback::requestSeek(int64_t targetMicroseconds)
{
    if (!activePlayer)
        return;
    activePlayer->seek.request(targetMicroseconds);
    // After the request: a paused reading thread tests for the seek while resting.
    wakePlayback(*activePlayer);
}

void FfmpegMediaPlayback::pauseAtSeekPicture()
{
    if (!activePlayer || activePlayer->paused)
        return;
    ::togglePause(*activePlayer);
    // A seek still on its way to its target shows the target's picture paused
    // as well. One whose picture is out is asked again: it brings the
    // playback back to that picture should it have played past it meanwhile.
    if (!::seekPictureShown(*activePlayer))
        return;
    requestSeek(activePlayer->seek.target());
}

bool FfmpegMediaPlayback::seekPictureShown() const
{
    return activePlayer && ::seekPictureShown(*activePlayer);
}

bool FfmpegMediaPlayback::firstSeekPictureShown() const
{
    return activePlayer && ::firstSeekPictureShown(*activePlayer);
}

void FfmpegMediaPlayback::setStopTime(std::optional<double> seconds)
{
    if (!activePlayer)
        return;
    activePlayer->stopTime = seconds;
    activePlayer->stoppedAtStopTime = false;
}

bool FfmpegMediaPlayback::stoppedAtStopTime() const
{
    return activePlayer && activePlayer->stoppedAtStopTime;
}

int64_t FfmpegMediaPlayback::durationMicroseconds() const
{
    return hasOpenInput() ? int64_t(activePlayer->duration) : 0;
}

std::optional<int64_t> FfmpegMediaPlayback::lastPictureMicroseconds() const
{
    if (!hasOpenInput() || !activePlayer->lastPictureRead)
        return std::nullopt;
    return int64_t(activePlayer->lastPictureTime);
}

std::optional<int64_t> FfmpegMediaPlayback::soundEndMicroseconds() const
{
    if (!hasOpenInput() || !activePlayer->soundEndRead)
        return std::nullopt;
    return int64_t(activePlayer->soundEndTime);
}

QImage FfmpegMediaPlayback::fullSizePicture() const
{
    if (!activePlayer || !activePlayer->shownFrame->buf[0])
        return QImage();
    AVFrame *frame = activePlayer->shownFrame;
    QImage picture;
    if (!renderShownImage(frame, pictureShape(*activePlayer, frame), QSize(), picture, activePlayer->snapshotConverter))
        return QImage();
    return picture;
}

void FfmpegMediaPlayback::readjustShownPicture()
{
    if (!activePlayer || engineRole != PreviewRole::Dialog || !activePlayer->shownFrame->buf[0])
        return;
    PlayerState &state = *activePlayer;
    renderDialogImages(state.shownFrame, dialogPictureSize(hostState.sourceSize, state.pictureArea), state.pictureRotation,
                       previewColourAdjust(hostState), hostState.sourceImage, hostState.adjustedImage,
                       state.shownConverter, state.shownAdjustConverter);
}

PlaybackStatistics FfmpegMediaPlayback::statistics() const
{
    if (!activePlayer)
        return PlaybackStatistics();
    PlaybackStatistics statistics = activePlayer->statistics;
    statistics.picturesDropped += activePlayer->picturesSkipped;
    statistics.picturesDecoded = activePlayer->picturesDecoded;
    statistics.picturesConverted = activePlayer->picturesConverted;
    statistics.soundHandOverWaits = activePlayer->soundHandOverWaits;
    statistics.soundHandOversTimedOut = activePlayer->soundHandOversTimedOut;
    return statistics;
}

PlaybackNews FfmpegMediaPlayback::serve(QEvent *event)
{
    announceEventHandOver();
    const auto type = EngineEventType(event->type());
    if (type != RefreshEventType && type != QuitEventType && type != MessageEventType && type != UnreadableEventType)
        return {};
    const auto *engineEvent = static_cast<EngineEvent *>(event);
    if (type == MessageEventType)
        return {PlaybackNews::Message, engineEvent->text};
    // Events of a playback torn down since are dropped.
    if (!activePlayer || engineEvent->serial != activePlayer->serial)
        return {};
    if (type == UnreadableEventType)
        return {PlaybackNews::InputUnreadable, QString::fromStdString(activePlayer->fileName)};
    if (type == QuitEventType)
        return {PlaybackNews::Ended, QString()};
    const bool published = !hostState.stopLoop && refreshVideo(*activePlayer);
    activePlayer->refreshPending = false;
    return {published ? PlaybackNews::PictureReady : PlaybackNews::None, QString()};
}
