#pragma once
// One playback: the records its threads share and the thread bodies.
// Engine-internal; hosts use PreviewEngine.
#include "player/packetfifo.h"
#include "player/pictureimage.h"
#include "player/playerclock.h"
#include "player/previewengine.h"
#include "player/visualisation.h"

#include <QImage>
#include <QRectF>
#include <QSize>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

extern "C" {
#include <libavcodec/avcodec.h>
}

struct AVFormatContext;
struct AVStream;
struct SwrContext;
struct SwsContext;

// One decoded picture waiting for its time, with the images rendered from it.
struct PictureSlot {
    double pts = 0;
    double targetClock = 0; // wall seconds at which it is due
    int64_t pos = -1;
    int serial = -1; // the seek serial it was decoded after
    QImage image;    // main: the preview picture; dialog: the source picture
    QImage adjusted; // dialog: the colour-adjusted picture
    QSize sourceSize; // dialog: the size of the picture as decoded, upright
    bool rendered = false; // the images belong to this picture
    AVFrame *frame = av_frame_alloc(); // main: the decoded picture, for a full-size snapshot
    PictureSlot() = default;
    PictureSlot(const PictureSlot &) = delete;
    PictureSlot &operator=(const PictureSlot &) = delete;
    ~PictureSlot() { av_frame_free(&frame); }
};

// One decoded bitmap subtitle with its stamp in seconds.
struct SubtitleSlot {
    double pts = 0;
    AVSubtitle subtitle{};
};

// Pictures queued ahead of the one on show while playing. The playback's start
// queues more before its sound starts: the decoder's first pictures come
// slowly (its threads start, its buffers are first allocated), and the lead
// carries the playback over them. The larger the pictures, the longer that
// takes: the lead is a picture for every million pixels a picture has, at
// least 'shortestStartLead' and at most 'longestStartLead' (2160p).
constexpr int pictureQueueDepth = 2;
constexpr int shortestStartLead = 3;
constexpr int longestStartLead = 8;
constexpr int pictureSlotCount = longestStartLead;

// The lead of pictures a playback of pictures 'width' x 'height' starts with.
inline int startLeadFor(int width, int height)
{
    return std::clamp(int(int64_t(width) * height / 1000000), shortestStartLead, longestStartLead);
}
// The sound waits at most this long for the pictures after the start and
// after each seek.
constexpr double longestWaitForPictures = 2.0; // s
constexpr int subtitleSlotCapacity = 4;

// The video and sound clocks, kept together under one lock.
struct VideoClock {
    FrameSchedule schedule;
    double displayedPts = 0;
    double displayedPtsDrift = 0;
    int64_t displayedPos = -1;
    double nextFramePts = 0;
};

struct PlayerState {
    PlayerState(PreviewEngine &engine, PreviewRole role, int serial, std::string fileName);
    PlayerState(const PlayerState &) = delete;
    PlayerState &operator=(const PlayerState &) = delete;
    ~PlayerState();

    // ---- The engine and host this playback reports to
    PreviewEngine &engine;
    PlayerHostState &host;
    const PreviewRole role;
    const int serial; // the playback serial its events carry
    const std::string fileName; // UTF-8, whole

    // ---- Threads and life
    std::thread demuxThreadHandle, videoThreadHandle, subtitleThreadHandle, refreshThreadHandle;
    std::atomic<bool> abortRequest{false};
    std::atomic<bool> readThreadLive{false};
    std::atomic<bool> refreshPending{false};

    // ---- Pause
    std::atomic<bool> paused{false};
    bool lastPaused = false;              // demux thread
    std::atomic<int> readPauseResult{0};
    // The threads rest here while paused; woken by the pause toggle, a seek
    // request and the abort (wakePlayback()).
    std::mutex restMutex;
    std::condition_variable restCond;

    // ---- Seek request (latest wins)
    std::mutex seekMutex;
    bool seekRequested = false;
    int64_t seekTarget = 0; // µs from the start of the file
    int seekFlags = 0;
    // Asked for while paused: the seek shows the picture at its target.
    bool seekExact = false;
    int seekRequestsMade = 0;                // counts the requests
    std::atomic<int> seekRequestsServed{0}; // the requests the reading thread has acted on
    // The seek serial: raised by every seek performed, carried by the flush markers.
    std::atomic<int> seekSerial{0};
    // The serial of the last seek asked for while paused, even if the playback
    // went on before it was performed: its pictures and its sound start at the
    // stamp it asked for, not at the key picture before it.
    std::atomic<int> exactSeekSerial{-1};

    // ---- Input (demux thread; published values are atomics)
    AVFormatContext *formatContext = nullptr;
    std::atomic<bool> inputOpen{false};
    std::atomic<int64_t> startTime{0}; // µs, the stamp the file starts at
    std::atomic<int64_t> duration{0};  // µs, 0 when unknown
    // The input has been read to its end since the seek of this serial (-1: not).
    std::atomic<int> inputEndedSerial{-1};
    bool drainQueued = false;

    // ---- Sound
    std::atomic<bool> hasAudio{false};
    int audioStreamIndex = -1;
    AVStream *audioStream = nullptr;
    AVCodecContext *audioDecoder = nullptr;
    PacketFifo audioQueue;
    SDL_AudioDeviceID audioDevice = 0;
    int audioChannels = 0; // of the device (at most 2), signed 16-bit
    int audioRate = 0;
    AVFrame *audioFrame = nullptr;
    bool audioDecoderFed = false;
    bool audioDraining = false; // asked for what it still holds
    int audioSerial = -1;
    std::atomic<int> audioDrainedSerial{-1};
    int audioGateSerial = -1;   // the seek serial the sound last waited for pictures at
    int64_t audioGateSince = 0; // µs
    // When the sound first started, past its wait for the pictures (µs; 0: not yet).
    std::atomic<int64_t> soundStartedAt{0};
    SwrContext *audioConverter = nullptr;
    int audioSourceFormat = -1; // what the converter was made for
    AVChannelLayout audioSourceLayout{};
    int audioSourceRate = 0;
    uint8_t *audioConvertBuffer = nullptr;
    unsigned audioConvertBufferSize = 0;
    const uint8_t *audioOut = nullptr;
    int audioOutSize = 0;
    int audioOutIndex = 0;
    double audioEndPts = 0;
    bool audioStartPending = true; // no sound taken since the start or the last seek
    uint8_t silence[1024] = {};
    // The device's last call, which the sound clock runs on from.
    std::mutex handoverMutex;
    SoundHandover handover;
    std::atomic<int> visualisationMode{NoVisualisation};
    std::mutex tapMutex;
    SoundTap tap;
    AudioVisualiser visualiser; // GUI thread

    // ---- Subtitles
    std::atomic<bool> hasSubtitles{false};
    int subtitleStreamIndex = -1;
    AVStream *subtitleStream = nullptr;
    AVCodecContext *subtitleDecoder = nullptr;
    PacketFifo subtitleQueue;
    std::array<SubtitleSlot, subtitleSlotCapacity> subtitleSlots;
    int subtitleSlotCount = 0;
    int subtitleReadIndex = 0;
    int subtitleWriteIndex = 0;
    bool subtitleStreamChanged = false;
    std::mutex subtitleMutex;
    std::condition_variable subtitleCond;

    // ---- Pictures
    std::atomic<bool> hasVideo{false};
    // The size of the host's preview area: main, the canvas (empty: the
    // picture's own size); dialog, the area each of its two previews fills.
    QSize pictureArea;
    int pictureRotation = 0; // the clockwise turn that shows the pictures upright
    int videoStreamIndex = -1;
    AVStream *videoStream = nullptr;
    AVCodecContext *videoDecoder = nullptr;
    PacketFifo videoQueue;
    double frameDuration = 0; // seconds between two pictures by the stream's rate
    int startLead = shortestStartLead; // pictures decoded before the sound starts
    std::atomic<int> videoDrainedSerial{-1};
    // The seek serial whose pictures are ready for the sound to start: after a
    // seek its first picture, at the playback's start a full queue.
    std::atomic<int> videoPrimedSerial{-1};
    std::array<PictureSlot, pictureSlotCount> pictureSlots;
    int pictureCount = 0;
    int pictureReadIndex = 0;
    int pictureWriteIndex = 0;
    std::mutex pictureMutex;
    std::condition_variable pictureCond;
    // Catching up with the sound: pictures after which the gaps the decoder's
    // leaving out pictures makes are still counted.
    int gapsCountedFor = 0;
    std::atomic<double> frameSkipFactor{1};
    double frameSkipCounter = 0;
    PictureConverter converter;
    PictureConverter adjustConverter;
    SwsContext *subtitleScaler = nullptr;
    AVFrame *subtitledFrame = nullptr;
    bool conversionFailureReported = false;

    // The seek serial of the last picture shown (written by the GUI thread).
    std::atomic<int> shownPictureSerial{-1};
    // GUI thread, main: the decoded picture shown now, and what converts its snapshots.
    AVFrame *shownFrame = av_frame_alloc();
    PictureConverter snapshotConverter;

    std::mutex clockMutex;
    VideoClock clock;

    // ---- Statistics: skipped by the decoding; the rest kept by the GUI thread
    std::atomic<int> picturesSkipped{0};
    PlaybackStatistics statistics;

    // ---- Publication (GUI thread) and the end (refresh ticker)
    int64_t lastStatusTime = 0;
    bool endReported = false;
};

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
int togglePause(PlayerState &state);
// The last requested seek has been performed.
bool seekServed(PlayerState &state);
// Its target in the file's stamps (seconds) once it has been performed.
std::optional<double> servedSeekStamp(PlayerState &state);
// The picture of the last requested seek has been shown.
bool seekPictureShown(PlayerState &state);
// Decoded pictures or sound of 'serial' ending at 'end' (seconds, the file's
// stamps) come before the stamp of the exact seek they follow: they are left out.
bool beforeExactSeekStamp(PlayerState &state, int serial, double end);
// The playback time to publish, from the start of the file.
double publishedPlaybackTime(PlayerState &state);

// Thread bodies and their helpers.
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
