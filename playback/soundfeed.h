#pragma once
// The sound device of a playback and what its callback keeps between calls:
// the decoded frame, the conversion to the device's format, the samples not
// yet handed over, and the wait for the pictures after the start and each seek.
#include <SDL.h>

#include <cstdint>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/frame.h>
}

struct SwrContext;

struct SoundFeed {
    SoundFeed();
    SoundFeed(const SoundFeed &) = delete;
    SoundFeed &operator=(const SoundFeed &) = delete;
    ~SoundFeed();

    SDL_AudioDeviceID device = 0;
    int channels = 0; // of the device (at most 2), signed 16-bit
    int rate = 0;
    AVFrame *frame = nullptr;
    int gateSerial = -1;   // the seek serial the sound last waited for pictures at
    int64_t gateSince = 0; // µs
    // The converter and what it was made for.
    SwrContext *converter = nullptr;
    int sourceFormat = -1;
    AVChannelLayout sourceLayout{};
    int sourceRate = 0;
    uint8_t *convertBuffer = nullptr;
    unsigned convertBufferSize = 0;
    // The samples being handed to the device, the stamp they end at and the
    // seek serial they were decoded after.
    const uint8_t *out = nullptr;
    int outSize = 0;
    int outIndex = 0;
    double endPts = 0;
    int outSerial = -1;
    bool startPending = true; // no sound taken since the start or the last seek
    // The silence still to be played in a gap of the sound (bytes), before
    // the decoded frame that waits for it.
    int64_t silenceOwed = 0;
    bool frameWaits = false;
    uint8_t gapSilence[4096] = {}; // played in a gap: the sound's clock runs through it
    uint8_t silence[1024] = {};    // played while there is no sound to play
};
