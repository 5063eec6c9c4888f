#pragma once
// One playback: the records its threads share and the thread bodies.
// Internal to the playback module; hosts use PreviewEngine.
//
// As in a classic player, the shared state is grouped by stream: each of the
// sound, the pictures and the subtitles has its decoder (with the packet
// queue the reading thread fills), the pictures and the subtitles their
// queue of decoded ones, the pictures and the sound their clock; the seek,
// from its request until its sound plays, is one record (SeekState, which
// names who moves it on). Who writes what:
//   reading thread   the input, the packet queues
//   picture thread   the picture decoder, the picture queue's write side
//   sound callback   the sound decoder and output, the sound clock
//   subtitle thread  the subtitle decoder, the subtitle queue's write side
//   GUI thread       the requests (pause, seek), the shown picture, the host
#include "playback/pictureimage.h"
#include "playback/picturequeue.h"
#include "playback/playbackclocks.h"
#include "playback/seeklanding.h"
#include "playback/seekstate.h"
#include "playback/soundfeed.h"
#include "playback/streamdecoder.h"
#include "playback/subtitlequeue.h"
#include "playback/visualisation.h"
#include "player/playerhoststate.h"

#include <QSize>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class QObject;
struct AVFormatContext;
struct SwsContext;

// The sound waits at most this long for the pictures after the start and
// after each seek.
constexpr double longestWaitForPictures = 2.0; // s

struct PlayerState {
    PlayerState(QObject &engine, PlayerHostState &host, PreviewRole role, int serial, std::string fileName);
    PlayerState(const PlayerState &) = delete;
    PlayerState &operator=(const PlayerState &) = delete;
    ~PlayerState();

    // ---- The engine and host this playback reports to
    QObject &engine; // receives the playback's events
    PlayerHostState &host;
    const PreviewRole role;
    const int serial; // the playback serial its events carry
    const std::string fileName; // UTF-8, whole

    // ---- Threads and life
    std::thread demuxThreadHandle, refreshThreadHandle;
    std::atomic<bool> abortRequest{false};
    std::atomic<bool> readThreadLive{false};
    std::atomic<bool> refreshPending{false};

    // ---- Pause
    std::atomic<bool> paused{false};
    bool lastPaused = false;              // demux thread
    std::atomic<int> readPauseResult{0};
    // The threads rest here while paused; woken by the pause toggle, a seek
    // request, the first picture on show and the abort (wakePlayback()).
    std::mutex restMutex;
    std::condition_variable restCond;

    SeekState seek;
    // GUI thread: the playback time (seconds from the start of the file) at
    // which the pictures of the last seek stop; set when it was reached and
    // the playback paused there.
    std::optional<double> stopTime;
    bool stoppedAtStopTime = false;

    // ---- Input (demux thread; published values are atomics)
    AVFormatContext *formatContext = nullptr;
    std::atomic<bool> inputOpen{false};
    std::atomic<int64_t> startTime{0}; // µs, the stamp the file starts at
    std::atomic<int64_t> duration{0};  // µs, 0 when unknown
    // The stamp of the file's last picture (µs from the start of the file;
    // without pictures, the duration), once read (lastPictureFound()).
    std::atomic<int64_t> lastPictureTime{0};
    std::atomic<bool> lastPictureRead{false};
    // The edit dialog's playback: where the file's first sound ends (µs from
    // the start of the file), once read.
    std::atomic<int64_t> soundEndTime{0};
    std::atomic<bool> soundEndRead{false};
    // The input has been read to its end since the seek of this serial (-1: not).
    std::atomic<int> inputEndedSerial{-1};
    bool drainQueued = false;
    // The bytes of the file read so far by the reading thread's input, and
    // by the readings of the file's end beside it once they are done.
    std::atomic<int64_t> inputBytesRead{0};
    std::atomic<int64_t> endBytesRead{0};
    // Reading thread: nothing has been read or sought since the file was opened.
    bool inputAtFirstPacket = true;
    // Reading thread: where the file states that the sound played ends (µs,
    // the file's stamps); none where it does not.
    std::optional<int64_t> soundEndStated;
    SeekLanding landing;

    // ---- Sound
    std::atomic<bool> hasAudio{false};
    StreamDecoder audioDecoder;
    SoundFeed sound;
    SoundClock soundClock;
    std::atomic<int> visualisationMode{NoVisualisation};
    std::mutex tapMutex;
    SoundTap tap;
    AudioVisualiser visualiser; // GUI thread

    // ---- Subtitles
    std::atomic<bool> hasSubtitles{false};
    StreamDecoder subtitleDecoder;
    SubtitleQueue subtitles;

    // ---- Pictures
    std::atomic<bool> hasVideo{false};
    std::atomic<bool> videoIsCover{false}; // the picture stream is a cover picture, read once at the start
    std::atomic<bool> pictureOnShow{false}; // the playback's first picture has come on show
    StreamDecoder videoDecoder;
    PictureQueue pictures;
    PictureClock pictureClock;
    // The size of the host's preview area: main, the canvas (empty: the
    // picture's own size); dialog, the area each of its two previews fills.
    QSize pictureArea;
    int pictureRotation = 0; // the clockwise turn that shows the pictures upright
    double frameDuration = 0; // seconds between two pictures by the stream's rate
    // Pictures after which the gaps the decoder's leaving out pictures makes are still counted.
    int gapsCountedFor = 0;
    // Wall time at which the decoding queued its last picture, and how long
    // converting it took (seconds).
    double lastQueuedAt = 0;
    double lastConversionTime = 0;
    std::atomic<double> frameSkipFactor{1};
    double frameSkipCounter = 0;
    // The pictures come later than their sound: the decoder leaves out those no other is decoded from.
    bool catchingUp = false;
    PictureConverter converter;
    PictureConverter adjustConverter;
    SwsContext *subtitleScaler = nullptr;
    AVFrame *subtitledFrame = nullptr;
    bool conversionFailureReported = false;

    // GUI thread: the decoded picture shown now; main, what converts its
    // snapshots; dialog, what renders it again with new colours.
    AVFrame *shownFrame = av_frame_alloc();
    PictureConverter snapshotConverter;
    PictureConverter shownConverter;
    PictureConverter shownAdjustConverter;

    // ---- Statistics: decoded, converted and skipped by the decoding; the rest kept by the GUI thread
    std::atomic<int> picturesDecoded{0};
    std::atomic<int> picturesConverted{0};
    std::atomic<int> picturesSkipped{0};
    std::atomic<int> soundHandOverWaits{0};
    std::atomic<int> soundHandOversTimedOut{0};
    PlaybackStatistics statistics;

    // ---- Publication (GUI thread) and the end (refresh ticker)
    int64_t lastStatusTime = 0;
    ToldTime toldTime;
    bool endReported = false;
};

// The playback has pictures to decode, not only a cover picture.
inline bool hasMovingPictures(const PlayerState &state)
{
    return state.hasVideo && !state.videoIsCover;
}

// Wall time in seconds and microseconds (monotonic).
double wallSeconds();
int64_t wallMicroseconds();

// Wakes the threads resting in waitWhilePaused().
void wakePlayback(PlayerState &state);

// Rests while the playback is paused, until it resumes, is aborted or 'stop' holds.
template <typename Stop>
void waitWhilePaused(PlayerState &state, Stop stop)
{
    std::unique_lock<std::mutex> locker(state.restMutex);
    state.restCond.wait(locker, [&] { return !state.paused || state.abortRequest || stop(); });
}

// Posting to the engine from any thread.
void postRefresh(PlayerState &state);
void postQuit(PlayerState &state);
void postMessage(PlayerState &state, const QString &text);
// The file could not be opened.
void postUnreadable(PlayerState &state);

// The clocks, in the file's own stamps (seconds).
double audioClock(PlayerState &state);
double videoClock(PlayerState &state);
double masterClock(PlayerState &state);
// How far the sound has passed the picture stamped 'pts' of seek serial
// 'serial' (negative: the picture is early, or the sound does not set its pace).
double latenessBehindSound(PlayerState &state, double pts, int serial);
int togglePause(PlayerState &state);
// The target of the last requested seek in the file's stamps (seconds) once it has been performed.
std::optional<double> performedSeekStamp(PlayerState &state);
// The picture of the last requested seek has been shown.
bool seekPictureShown(PlayerState &state);
// The key picture before its target, or the target's picture, has been shown.
bool firstSeekPictureShown(PlayerState &state);
// Decoded pictures or sound of 'serial' ending at 'end' (seconds, the file's
// stamps) come before the stamp of the seek they follow: they are left out.
bool beforeSeekStamp(PlayerState &state, int serial, double end);
// The playback time to publish, from the start of the file.
double publishedPlaybackTime(PlayerState &state);
// A playing playback whose pictures of the last seek reached its stop time
// pauses before showing one at or after it. True when it paused now.
bool pauseAtStopTime(PlayerState &state, std::optional<double> nextPictureTime);

// The edit dialog's colour adjustment as its host sets it now.
ColourAdjust previewColourAdjust(const PlayerHostState &host);

// The stamp of the file's last picture (µs from the start of the file) has
// been read: kept for the host and the seeks, and the seek performed last
// goes on without a picture of its own where its target lies past it.
void lastPictureFound(PlayerState &state, int64_t stamp);

// Thread bodies and their helpers.
// Reading thread: puts a packet into the queue of its stream, if it has one.
void queuePacket(PlayerState &state, const AVPacket *packet);
void demuxThread(PlayerState *state);
int openStream(PlayerState &state, int index);
void closeStream(PlayerState &state, int index);
int demuxInterrupted(void *state);
void videoDecodeThread(PlayerState *state);
// How a decoded picture is meant to be seen: the stream's turn, and the pixel
// shape the stream gives, else the one the decoder gives.
PictureShape pictureShape(PlayerState &state, AVFrame *frame);
void refreshTicker(PlayerState *state);
void subtitleDecodeThread(PlayerState *state);
void audioFeedCallback(void *state, Uint8 *stream, int length);

// GUI-thread steps; each returns whether it published a new picture.
bool refreshVideo(PlayerState &state);
bool presentPicture(PlayerState &state, PictureSlot *slot);
bool drawAudioVisualisation(PlayerState &state);
void expireSubtitles(PlayerState &state);
void freeSubtitleSlot(SubtitleSlot &slot);
// Blends the subtitle due at 'pts' into 'frame' (8-bit 4:2:0) when there is one.
bool blendDueSubtitle(PlayerState &state, AVFrame *frame, double pts);
