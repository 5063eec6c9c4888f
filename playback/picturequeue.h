#pragma once
// The decoded pictures of a playback waiting for their time: the decoding
// thread writes them, the refresh shows and frees them in their order.
#include <QImage>
#include <QSize>

#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>

extern "C" {
#include <libavutil/frame.h>
}

// One decoded picture waiting for its time, with the images rendered from it.
struct PictureSlot {
    double pts = 0;
    double targetClock = 0; // wall seconds at which it is due
    int64_t pos = -1;
    int serial = -1; // the seek serial it was decoded after
    QImage image;    // main: the preview picture; dialog: the source picture
    QImage adjusted; // dialog: the colour-adjusted picture
    QSize sourceSize; // dialog: the size of the picture as decoded, upright
    bool rendered = false; // the images belong to this picture
    // The key picture a seek shows at once while the decoding goes on to its
    // target: due now, it leaves the schedule and the clocks as they are.
    bool keyBeforeTarget = false;
    AVFrame *frame = av_frame_alloc(); // the decoded picture (main: for a snapshot; dialog: for new colours)
    PictureSlot() = default;
    PictureSlot(const PictureSlot &) = delete;
    PictureSlot &operator=(const PictureSlot &) = delete;
    ~PictureSlot() { av_frame_free(&frame); }
};

// Pictures queued ahead of the one on show. The first picture of the start
// and of each seek is shown as soon as it is decoded; the sound waits for it.
constexpr int pictureQueueDepth = 2;

struct PictureQueue {
    std::array<PictureSlot, pictureQueueDepth> ring; // used as a ring from readIndex
    int readIndex = 0;  // the refresh's; moved under the mutex
    int writeIndex = 0; // the decoding thread's
    // Pictures queued, under the mutex; the condition tells of a freed slot.
    int count = 0;
    std::mutex mutex;
    std::condition_variable cond;
};
