#pragma once
// The preview engine: plays one media file at a time in real time, with its
// sound through SDL and its pictures handed to the host window as Qt images.
//
// The main window and the edit dialog each own one PreviewEngine; the two share
// nothing. The engine lives in the GUI thread: start, stop, pause and seek are
// called there and return at once, the playback runs on the engine's own
// threads, and the engine publishes pictures, the playback time and its flags
// in the GUI thread while the host's event loop runs.
//
// What touches FFmpeg and SDL is in the playback module (MediaPlayback), which
// the engine opens at its first start, or has loaded ahead (preparePlayback()).
// Until its first start it answers as an engine without a playback.
#include "player/playerhoststate.h"

#include <QImage>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <memory>

class MediaPlayback;

class PreviewEngine : public QObject {
    Q_OBJECT
public:
    explicit PreviewEngine(PreviewRole role, QObject *parent = nullptr);
    // Tears a running playback down and waits until every playback's threads
    // have ended and its sound device is closed.
    ~PreviewEngine() override;

    PreviewRole role() const { return engineRole; }
    PlayerHostState &host() { return hostState; }
    const PlayerHostState &host() const { return hostState; }

    // Starts playing 'fileName' after tearing down the playback before, and
    // returns 0 at once. The main window's start first seeks to the start of
    // the file; the dialog's plays from where the file starts. A file that
    // cannot be opened ends the playback quietly (playbackEnded()); a file
    // without usable streams, or a playback module that cannot be loaded,
    // reports a message first.
    int startPreview(const QString &fileName);
    int startDialogPreview(const QString &fileName);
    // Has the playback module loaded on a worker thread, unless it is loaded
    // already, and returns at once: a host calls it once a file may soon be
    // played, so that the start need not wait for the module.
    void preparePlayback();

    // Tear the playback down and set stopLoop (1 main, -1 dialog); the dialog's
    // stop also resets its images to 2 x 1 pixels. Safe without a playback.
    // A teardown returns at once: the playback stops acting on the host at
    // once, and its threads end and are joined on a worker meanwhile.
    void stopMainPlayer();
    void stopDialogPlayer();

    // A playback exists (started and not torn down).
    bool hasActivePlayer() const;
    // The playback's reading thread runs: the playback is live.
    bool isRunning() const;
    // The file is open and its duration and start time are known.
    bool hasOpenInput() const;
    bool hasVideo() const;
    bool isPaused() const;

    // Pause toggle of the active playback: returns the new paused value, 0
    // without a playback. The dialog's toggle is the same operation.
    int togglePause();
    int toggleDialogPause();

    // Asks the playback to seek to 'target' microseconds from the start of
    // the file. A request made while one is pending replaces it, and so does
    // one made while the playback still decodes on to an earlier target. A
    // seek shows the key picture before its target as soon as it is decoded,
    // then the picture at the target; the playback time stands at the target
    // meanwhile and goes on from there, never back, until the next request.
    // A paused playback stays paused at the target's picture; a playing one
    // shows nothing more of the position it leaves.
    void requestSeek(int64_t targetMicroseconds);
    // A playing playback pauses now and shows the picture of the last
    // requested seek, as a seek while paused does.
    void pauseAtSeekPicture();
    // The picture at the target of the last requested seek has been shown
    // (the seek is done, for a file without pictures or with a cover picture
    // alone; where the pictures end before the target, once the key picture
    // it landed on has been shown).
    bool seekPictureShown() const;
    // A picture of the last requested seek has been shown: the key picture
    // before its target or the target's (the seek is done, for a file
    // without pictures).
    bool firstSeekPictureShown() const;
    // Once the picture of the last seek is out, a playing playback pauses on
    // reaching 'seconds' from the start of the file, before showing a picture
    // at or after it; none: it plays on. A new stop time or none forgets that
    // the last one was reached.
    void setStopTime(std::optional<double> seconds);
    bool stoppedAtStopTime() const;

    // The file's duration in microseconds; 0 when it is unknown or no file is open.
    int64_t durationMicroseconds() const;
    // The stamp of the file's last picture in microseconds from its start,
    // read from its last packets before the playback reads on from its start;
    // for a file without pictures (a cover picture is none), its duration.
    // None until read, and when the duration is unknown or the file cannot be
    // sought.
    std::optional<int64_t> lastPictureMicroseconds() const;
    // The edit dialog's playback: where the file's first sound (the one a
    // job's output takes) ends, in microseconds from the file's start, read
    // from its last packets before the playback reads on from its start. None
    // until read, for a file without sound, and when the file states no end
    // for its sound or the file cannot be sought.
    std::optional<int64_t> soundEndMicroseconds() const;

    // The host's canvas size (main window: the preview area): the size the
    // visualisation is drawn at, and the size the main window's pictures are
    // rendered at by the playbacks started after it is set.
    void setDisplayCanvasSize(const QSize &size);

    // Main window: the picture shown now at its full size, upright and in its
    // proportions, made now; null without a shown video picture.
    QImage fullSizePicture() const;

    // Edit dialog: renders the picture shown now again with the current colour
    // adjustment, so that it follows the controls while no new picture comes
    // (paused, stopped, ended). Nothing without a shown picture.
    void readjustShownPicture();

    PlaybackStatistics statistics() const;

signals:
    // A new picture (or visualisation) has been published in host().
    void pictureReady();
    // The playback ended by itself because its file could not be played, or
    // did not start because the playback library could not be loaded.
    void playbackEnded();
    // The file could not be opened (missing, unreadable, not a regular file
    // or not media); sent just before playbackEnded(). The engine reports
    // nothing else about it.
    void inputUnreadable(const QString &fileName);
    // A message for the user; the host shows it (engine threads never wait on it).
    void engineMessage(const QString &text);

protected:
    void customEvent(QEvent *event) override;

private:
    void teardown();
    int start(const QString &fileName, bool seekToStart);
    // Reports, once the event loop runs, why the playback module could not be loaded.
    void reportUnloadableModule(const QString &reason);

    const PreviewRole engineRole;
    PlayerHostState hostState;
    // The playback module's side of this engine; none before the first start.
    std::unique_ptr<MediaPlayback> media;
};

// Shows an engine message to the user in a plain message box (no title, one OK
// button); hosts connect engineMessage() to it.
void showEngineMessage(const QString &text);
// Tells the user in the same box that 'fileName' cannot be read; hosts
// connect inputUnreadable() to it.
void showUnreadableInput(const QString &fileName);
