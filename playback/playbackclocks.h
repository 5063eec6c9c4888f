#pragma once
// The clocks of a playback's two streams: where its pictures and its sound stand.
#include "playback/playerclock.h"

#include <cstdint>
#include <mutex>

// The picture on show and the schedule of the queued ones, under one lock.
struct PictureClock {
    std::mutex mutex;
    FrameSchedule schedule;
    double displayedPts = 0;
    double displayedPtsDrift = 0; // displayedPts minus the wall time it was shown at
    double updatedAt = 0;         // wall time of the last picture shown, schedule start or resume
    int64_t displayedPos = -1;
    double nextFramePts = 0; // the stamp the next decoded picture has by the stream's rate
};

// The sound device's last call, which the sound clock runs on from.
struct SoundClock {
    std::mutex mutex;
    SoundHandover handover;
};
