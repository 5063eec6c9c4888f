#pragma once
// A drag of a preview's position slider. The press pauses a playing preview;
// the host asks for the seek to the slider's place at each move, and the first
// one plays a preview paused before the drag on, so that its pictures follow
// the slider.
// The release plays a preview that was playing on from where the slider
// landed, and pauses one that was paused on the picture it landed on.
class PreviewEngine;

class PositionDrag {
public:
    explicit PositionDrag(PreviewEngine &engine) : engine(engine) {}

    // Each false, doing nothing, without a running playback.
    bool press();
    bool release();
    // The slider moved and the host asked for the seek to its place.
    void sought();
    // The playback is gone: no drag goes on.
    void forget();

private:
    PreviewEngine &engine;
    int pausedBeforeDrag = -1; // -1: no drag; else whether the playback was paused at the press
    bool dragResumed = false;
};
