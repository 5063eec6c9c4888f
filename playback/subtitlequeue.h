#pragma once
// The decoded bitmap subtitles of a playback waiting for their time.
#include <array>
#include <condition_variable>
#include <mutex>

extern "C" {
#include <libavcodec/avcodec.h>
}

// One decoded bitmap subtitle with its stamp in seconds.
struct SubtitleSlot {
    double pts = 0;
    AVSubtitle subtitle{};
};

constexpr int subtitleSlotCapacity = 4;

struct SubtitleQueue {
    std::array<SubtitleSlot, subtitleSlotCapacity> ring; // used as a ring from readIndex
    int readIndex = 0;
    int writeIndex = 0;
    // Under the mutex: the subtitles queued, and the stream closing.
    int count = 0;
    bool streamChanged = false;
    std::mutex mutex;
    std::condition_variable cond;
};
