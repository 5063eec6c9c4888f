#pragma once
// What one preview engine shares with its host, and which host it serves.
// Plain values: the player's engine and the playback module both see them.
#include <QImage>
#include <QRectF>
#include <QSize>

#include <atomic>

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
    int picturesDecoded = 0;   // given by the picture decoder
    int picturesConverted = 0; // rendered into the images the host shows
    int picturesShown = 0;
    int picturesDropped = 0;       // late at the display, or skipped by the decoding
    double largestSoundOffset = 0; // seconds between a shown picture and the sound clock
    double largestAhead = 0;       // seconds a shown picture came before its sound
    double largestBehind = 0;      // seconds a shown picture came after its sound
    double longestHold = 0;        // seconds the longest-standing picture stood on show before the next came
    double firstShownAt = 0;       // steady wall time the first picture came on show (seconds)
    double lastShownPts = 0;       // stamp of the last picture shown
    double lastShownAt = 0;        // and the steady wall time it came on show (seconds)
    // The sound's waits for an ending playback to give up the device, where
    // the driver offers one at a time, and those of them that ran out their
    // limit instead of being woken as the device was given up.
    int soundHandOverWaits = 0;
    int soundHandOversTimedOut = 0;
    // The bytes of its file the playback had read (its reading, and that of
    // the file's end) when its first picture came on show.
    long long bytesReadForFirstPicture = 0;
};
