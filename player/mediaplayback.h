#pragma once
// The media side of a preview engine: its playbacks, which read, decode and
// play the file with FFmpeg and SDL. It lives in the playback module, a shared
// library in the program folder that the engine opens at its first playback,
// so that the program starts without the media libraries. The engine forwards
// its operations and the events its playbacks post to it here; the module
// creates one MediaPlayback per engine through its one C entry point.
#include "player/playerhoststate.h"

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>

class QEvent;
class QObject;

// What an event a playback posted to its engine asks the engine to do.
struct PlaybackNews {
    enum Kind {
        None,
        PictureReady,    // a new picture (or visualisation) is in the host state
        Ended,           // the playback ended by itself: the engine stops it
        InputUnreadable, // the file could not be opened; text: its name
        Message,         // text: a message for the user
    };
    Kind kind = None;
    QString text;
};

class MediaPlayback {
public:
    virtual ~MediaPlayback() = default;

    // Tears the playback before down and starts playing 'fileName' (a seek to
    // its start first when 'seekToStart').
    virtual void start(const QString &fileName, bool seekToStart) = 0;
    // Tears the playback down; its threads are joined on a worker meanwhile.
    virtual void teardown() = 0;

    virtual bool hasActivePlayer() const = 0;
    virtual bool isRunning() const = 0;
    virtual bool hasOpenInput() const = 0;
    virtual bool hasVideo() const = 0;
    virtual bool isPaused() const = 0;
    virtual int togglePause() = 0;
    virtual void requestSeek(int64_t targetMicroseconds) = 0;
    virtual void pauseAtSeekPicture() = 0;
    virtual bool seekPictureShown() const = 0;
    virtual bool firstSeekPictureShown() const = 0;
    virtual void setStopTime(std::optional<double> seconds) = 0;
    virtual bool stoppedAtStopTime() const = 0;
    virtual int64_t durationMicroseconds() const = 0;
    virtual std::optional<int64_t> lastPictureMicroseconds() const = 0;
    virtual std::optional<int64_t> soundEndMicroseconds() const = 0;
    virtual QImage fullSizePicture() const = 0;
    virtual void readjustShownPicture() = 0;
    virtual PlaybackStatistics statistics() const = 0;

    // Serves an event the engine received: one of its playbacks' or another.
    virtual PlaybackNews serve(QEvent *event) = 0;
};

// The module's entry point: a new media side for the engine 'engine' (which
// receives its playbacks' events) with the host values 'host'.
using MediaPlaybackFactory = MediaPlayback *(*)(QObject &engine, PlayerHostState &host, PreviewRole role);
constexpr char mediaPlaybackFactoryName[] = "createMediaPlayback";

// The module's file name; programs find it through their run path (the
// program beside itself, the test programs in the build's program folder).
constexpr char playbackModuleFileName[] = "libveltplayback.so";
