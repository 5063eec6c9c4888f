#pragma once
// The mute and unmute buttons of a preview and the volume slider beside them.
struct PlayerHostState;
class QAbstractButton;
class QSlider;

struct MuteButtons {
    QAbstractButton *mute = nullptr;
    QAbstractButton *unMute = nullptr;
    QSlider *volume = nullptr; // 0..128
};

// Mutes the playback, or gives it the slider's volume back: only the button
// that undoes it is shown and usable, and the slider is usable while not muted.
void setMuted(const MuteButtons &buttons, PlayerHostState &host, bool muted);
