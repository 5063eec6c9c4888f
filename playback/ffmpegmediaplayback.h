#pragma once
// The playback module's media side of one preview engine: the active playback
// and those torn down whose threads are still being joined.
#include "player/mediaplayback.h"

#include <future>
#include <memory>
#include <vector>

struct PlayerState;

class FfmpegMediaPlayback : public MediaPlayback {
public:
    FfmpegMediaPlayback(QObject &engine, PlayerHostState &host, PreviewRole role);
    // Tears a running playback down and waits until every playback's threads
    // have ended and its sound device is closed.
    ~FfmpegMediaPlayback() override;

    void start(const QString &fileName, bool seekToStart) override;
    void teardown() override;

    bool hasActivePlayer() const override;
    bool isRunning() const override;
    bool hasOpenInput() const override;
    bool hasVideo() const override;
    bool isPaused() const override;
    int togglePause() override;
    void requestSeek(int64_t targetMicroseconds) override;
    void pauseAtSeekPicture() override;
    bool seekPictureShown() const override;
    bool firstSeekPictureShown() const override;
    void setStopTime(std::optional<double> seconds) override;
    bool stoppedAtStopTime() const override;
    int64_t durationMicroseconds() const override;
    std::optional<int64_t> lastPictureMicroseconds() const override;
    std::optional<int64_t> soundEndMicroseconds() const override;
    QImage fullSizePicture() const override;
    void readjustShownPicture() override;
    PlaybackStatistics statistics() const override;

    PlaybackNews serve(QEvent *event) override;

private:
    void forgetEndedPlaybacks();

    QObject &engine;
    PlayerHostState &hostState;
    const PreviewRole engineRole;
    std::unique_ptr<PlayerState> activePlayer;
    // Playbacks torn down whose threads are still being joined.
    std::vector<std::future<void>> endingPlaybacks;
    int playbackSerial = 0;
    bool ownsSoundSubsystem = false;
};
