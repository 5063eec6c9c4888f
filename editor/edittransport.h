#pragma once
// The transport of the edit dialog's own preview: start, play, pause and stop,
// seeking with the time slider, playing the trimmed range, volume and mute,
// and the position display (the knob and the time label). It starts the
// playback by itself shortly after it is made. Every control acts on the
// dialog's preview engine through its shared values and its seek requests.
#include "player/mutebuttons.h"
#include "player/positiondrag.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>
#include <functional>

class EditSource;
class PreviewEngine;
class QAbstractButton;
class QLabel;
class QLineEdit;
class QSlider;

struct TransportWidgets {
    QAbstractButton *start = nullptr;      // a start from the beginning
    QAbstractButton *play = nullptr;
    QAbstractButton *pause = nullptr;
    QAbstractButton *stop = nullptr;
    QAbstractButton *playRange = nullptr;  // plays the trimmed range
    QSlider *position = nullptr;
    QLabel *positionText = nullptr;
    QLineEdit *positionSeconds = nullptr;
    MuteButtons sound;
};

// Where the trimmed range starts and ends, in seconds of the file; read when it plays.
struct RangeReader {
    std::function<double()> start;
    std::function<double()> end;
};

class EditTransport : public QObject {
    Q_OBJECT
public:
    EditTransport(const TransportWidgets &widgets, PreviewEngine &engine, EditSource &source, const RangeReader &range);

    void setFile(const QString &path);

    void start();
    // Without a live playback (its file could not be played) Play and the
    // trimmed range start the file again; the range plays once it is open.
    void play();
    void pause();
    void stop();
    void playRange();
    void pressPosition();
    void movePosition(int position);
    void releasePosition();
    void setVolume(int value);
    void muteSound(bool muted);
    // The periodic reading of the playback's position, and the switch of the
    // buttons once it has ended.
    void showProgress();
    // A Stop that waited for its seek to the start pauses the playback.
    void finishStop();
    // Stops the trimmed range's playback once the position passes its end.
    void checkRangeEnd();

    // The knob moves to the time sought at once, also while stopped or ended.
    void seekToSeconds(double seconds);
    // The knob at 'position' and the preview sought to the time under it.
    void seekToSliderPosition(int position);
    // A box over the dialog holds the preview while it is open.
    void pauseForBox();
    void playAfterBox();
    // Stops the timers and the playback, for good.
    void shutDown();

signals:
    // The file's length in whole seconds, read again at each position reading.
    void durationRead(double seconds);

private:
    void setButtons(bool showStart, bool showPlay, bool showPause, bool stopEnabled, bool rangeEnabled);
    void showPlaying();
    bool hasPlayback() const;
    bool hasUnendedPlayback() const;
    void requestSeek(int64_t microseconds);
    void showPosition(double seconds);

    TransportWidgets widgets;
    PreviewEngine &engine;
    EditSource &source;
    RangeReader range;
    QString inputFile;
    QTimer positionTimer;
    QTimer stopDelayTimer;
    QTimer autoPlayTimer;
    QTimer rangePlayTimer;
    PositionDrag positionDrag;
};
