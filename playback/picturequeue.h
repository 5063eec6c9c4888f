#pragma once
// The decoded pictures of a playback waiting for their time: the decoding
// thread writes them, the refresh shows and frees them in their order.
#include <QImage>
#include <QSize>

#include <algorithm>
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
    AVFrame *frame = av_frame_alloc(); // the decoded picture (main: for a snapshot; dialog: for new colours)
    PictureSlot() = default;
    PictureSlot(const PictureSlot &) = delete;
    PictureSlot &operator=(const PictureSlot &) = delete;
    ~PictureSlot() { av_frame_free(&frame); }
};

// Pictures queued ahead of the one on show while playing. The playback's start
// queues more before its sound starts: the decoder's first pictures come
// slowly (its threads start, its buffers are first allocated), and the lead
// carries the playback over them. The larger the pictures, the longer that
// takes: the lead is a picture for every million pixels a picture has, at
// least 'shortestStartLead' and at most 'longestStartLead' (2160p).
constexpr int pictureQueueDepth = 2;
constexpr int shortestStartLead = 3;
constexpr int longestStartLead = 8;
constexpr int pictureSlotCount = longestStartLead;

// The lead of pictures a playback of pictures 'width' x 'height' starts with.
inline int startLeadFor(int width, int height)
{
    return std::clamp(int(int64_t(width) * height / 1000000), shortestStartLead, longestStartLead);
}

struct PictureQueue {
    std::array<PictureSlot, pictureSlotCount> ring; // used as a ring from readIndex
    int readIndex = 0;  // the refresh's; moved under the mutex
    int writeIndex = 0; // the decoding thread's
    // Pictures queued, under the mutex; the condition tells of a freed slot.
    int count = 0;
    std::mutex mutex;
    std::condition_variable cond;
};
