#pragma once
// The main window's preview: its engine and the transport controls around it
// (Play, Pause, Stop, the position slider and time label, volume and mute).
// The window connects the controls to it and keeps the widgets and timers.
#include "player/mutebuttons.h"
#include "player/positiondrag.h"
#include "player/previewengine.h"

#include <QImage>
#include <QObject>

#include <functional>
#include <optional>

class QAbstractButton;
class QLabel;
class QSlider;
class QTimer;
class QWidget;

struct TransportControls {
    QWidget *movieArea = nullptr;
    QWidget *focusHome = nullptr; // takes the keyboard focus from the buttons
    QAbstractButton *play = nullptr;
    QAbstractButton *pause = nullptr;
    QAbstractButton *stop = nullptr;
    QAbstractButton *capture = nullptr;
    QAbstractButton *mute = nullptr;
    QAbstractButton *unMute = nullptr;
    QSlider *position = nullptr; // percent of the duration
    QSlider *volume = nullptr;   // 0..128
    QLabel *time = nullptr;
    QTimer *positionTimer = nullptr;
    QTimer *stopDelayTimer = nullptr;
    // The current job's duration in whole seconds; none without a current job.
    std::function<std::optional<int>()> jobDuration;
};

class MainPreview : public QObject {
    Q_OBJECT
public:
    explicit MainPreview(const TransportControls &controls, QObject *parent = nullptr);

    PreviewEngine &engine() { return previewEngine; }
    // A playback exists (playing, paused or rewound).
    bool isActive() const { return previewEngine.hasActivePlayer(); }
    bool isPlaying() const { return isActive() && !previewEngine.isPaused(); }

    void play(const QString &inputFile);
    void togglePauseButton();
    // Pauses a playing preview (as the Pause button does) and says whether it
    // did, so that a dialog can toggle it back afterwards.
    bool pauseIfPlaying();
    // Rewinds to the start and pauses on the first picture.
    void stop();
    void finishStop();
    void pollPosition();
    void updateTimeLabel(double seconds);

    void sliderPressed();
    void sliderMoved(int percent);
    void sliderReleased();

    void setVolume(int volume);
    void mute();
    void unMute();

    // Stops the playback for good (threads joined, sound device closed) and
    // shows the controls as after Stop: for a new selection, an emptied list,
    // the edit dialog and the window's close.
    void tearDown();

    // The picture shown now, as the preview area shows it: the video picture,
    // or the visualisation of a file without pictures; null before the first
    // and after a teardown.
    QImage shownPicture() const;
    // The shown picture for a snapshot: the video picture at its full size,
    // upright and in its proportions; else as shownPicture().
    QImage snapshotPicture() const;

signals:
    void pictureChanged();

private:
    void showPauseLook(bool pauseLook);
    void showStoppedControls();
    // The controls and the area as after a teardown, the picture cleared.
    void showTornDown();

    MuteButtons muteButtons() const;

    TransportControls ui;
    PreviewEngine previewEngine{PreviewRole::Main};
    PositionDrag positionDrag{previewEngine};
    bool previewPaused = false;
};
