#pragma once
// The preview engine: plays one media file at a time in real time, with its
// sound through SDL and its pictures handed to the host window as Qt images.
//
// The main window and the edit dialog each own one PreviewEngine; the two share
// nothing. The engine lives in the GUI thread: start, stop, pause and seek are
// called there and return at once, the playback runs on the engine's own
// threads, and the engine publishes pictures, the playback time and its flags
// in the GUI thread while the host's event loop runs.
#include <QImage>
#include <QObject>
#include <QRectF>
#include <QSize>
#include <QString>

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <vector>

struct PlayerState;

// Which host an engine serves. The main window's engine renders one picture,
// draws the sound's visualisation and rewinds by seeking to the start when it
// opens a file; the edit dialog's engine renders the picture as it is and a
// colour-adjusted copy with its letterbox rectangle.
enum class PreviewRole { Main, Dialog };

// Where the host wants the visualisation of a file without pictures, and the
// picture the engine draws there. A 0 x 0 size draws nothing.
struct DisplayCanvas {
    QSize size;
    QImage image; // Format_RGB32, of 'size'
};

// The values one engine shares with its host. The atomics may be read and
// written from any thread; the images and rectangles are written by the engine
// in the GUI thread only (when a picture is due), so the host reads them there
// without a lock.
struct PlayerHostState {
    // Set by the stop operations (1 main, -1 dialog) and cleared by the starts.
    std::atomic<int> stopLoop{0};
    // 1 once the file has been played to its end: the input is read, the
    // decoders are drained and the last picture and sound are out. The engine
    // then pauses the playback. Cleared by the starts; the host may clear it.
    std::atomic<int> endOfMedia{0};
    // The host sets 1 once it paints; pictures are rendered as images only then.
    std::atomic<int> renderToImage{0};
    // Position of the shown picture (or of the sound without pictures), in
    // seconds from the start of the file, whatever time the file's stamps start at.
    std::atomic<double> playbackTime{0.0};
    // Sound volume 0 (silent, the clock still runs) .. 128 (full).
    std::atomic<int> playerVolume{128};

    // Colour adjustment of the edit dialog's adjusted picture: the slider
    // positions -100..100, 0 keeping the picture as it is, applied as the
    // conversion applies them. A value outside that range leaves its part unchanged.
    std::atomic<int> previewSaturation{0};
    std::atomic<int> previewContrast{0};
    std::atomic<int> previewBrightness{0};

    // Main window: the picture shown now (RGB888), null before the first one.
    QImage previewImage;
    // Edit dialog: the picture as decoded and its colour-adjusted copy (RGB888),
    // rendered at the size they are drawn at in the preview area (never larger
    // than the picture); 2 x 1 pixels after stopDialogPlayer(). The size of the
    // picture as decoded, upright, which the crop and the watermark are
    // measured in; empty after stopDialogPlayer().
    QImage sourceImage;
    QImage adjustedImage;
    QSize sourceSize;
    // Edit dialog: the area the pictures are letterboxed into, and where the
    // current picture lands in it (in the dialog's coordinates).
    QRectF previewArea{16, 65, 344, 258};
    QRectF imageRect{16, 65, 344, 258};

    // Main window: the visualisation of a file without pictures.
    DisplayCanvas canvas;
};

// What the current playback has shown so far, for measurements.
struct PlaybackStatistics {
    int picturesShown = 0;
    int picturesDropped = 0;       // late at the display, or skipped by the decoding
    double largestSoundOffset = 0; // seconds between a shown picture and the sound clock
    double largestAhead = 0;       // seconds a shown picture came before its sound
    double largestBehind = 0;      // seconds a shown picture came after its sound
};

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
    // without usable streams reports a message first.
    int startPreview(const QString &fileName);
    int startDialogPreview(const QString &fileName);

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
    // the file. A request made while one is pending replaces it. A paused
    // playback shows the picture at the target and stays paused there.
    void requestSeek(int64_t targetMicroseconds);
    // A playing playback pauses now and shows the picture of the last
    // requested seek, as a seek while paused does.
    void pauseAtSeekPicture();
    // The picture of the last requested seek has been shown (the seek is done,
    // for a file without pictures).
    bool seekPictureShown() const;

    // The file's duration in microseconds; 0 when it is unknown or no file is open.
    int64_t durationMicroseconds() const;

    // The host's canvas size (main window: the preview area): the size the
    // visualisation is drawn at, and the size the main window's pictures are
    // rendered at by the playbacks started after it is set.
    void setDisplayCanvasSize(const QSize &size);

    // Main window: the picture shown now at its full size, upright and in its
    // proportions, made now; null without a shown video picture.
    QImage fullSizePicture() const;

    PlaybackStatistics statistics() const;

signals:
    // A new picture (or visualisation) has been published in host().
    void pictureReady();
    // The playback ended by itself because its file could not be played.
    void playbackEnded();
    // The file could not be opened (missing, unreadable or not media); sent
    // just before playbackEnded(). The engine reports nothing else about it.
    void inputUnreadable(const QString &fileName);
    // A message for the user; the host shows it (engine threads never wait on it).
    void engineMessage(const QString &text);

protected:
    void customEvent(QEvent *event) override;

private:
    void teardown();
    void forgetEndedPlaybacks();
    int start(const QString &fileName, bool seekToStart);

    const PreviewRole engineRole;
    PlayerHostState hostState;
    std::unique_ptr<PlayerState> activePlayer;
    // Playbacks torn down whose threads are still being joined.
    std::vector<std::future<void>> endingPlaybacks;
    int playbackSerial = 0;
    bool ownsSoundSubsystem = false;
};

// Shows an engine message to the user in a plain message box (no title, one OK
// button); hosts connect engineMessage() to it.
void showEngineMessage(const QString &text);
