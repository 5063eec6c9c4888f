// The picture decoding thread of a playback: decodes the picture queue, renders
// the images the host shows and queues each picture with the time it is due.
#include "player/pictureimage.h"
#include "player/playerstate.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace {

// After a flush, this last stamp makes the first distance fall back to the last believed one.
constexpr double farFutureStamp = 9.2e18;

// Drops what the decoder holds after a seek: the queued pictures become due
// at once, the thread waits until the refresh has taken them, and the
// schedule starts again from now.
void flushPictures(PlayerState &state)
{
    avcodec_flush_buffers(state.videoDecoder);
    {
        std::unique_lock<std::mutex> locker(state.pictureMutex);
        for (PictureSlot &slot : state.pictureSlots)
            slot.targetClock = 0;
        state.pictureCond.wait(locker, [&] {
            return state.pictureCount == 0 || packetFifoAborted(state.videoQueue);
        });
    }
    {
        const std::lock_guard<std::mutex> locker(state.clockMutex);
        state.clock.displayedPos = -1;
        state.clock.schedule.lastFramePts = farFutureStamp;
        state.clock.schedule.lastFrameDelay = 0;
        state.clock.schedule.frameTimer = wallSeconds();
    }
    state.frameSkipFactor = 1;
    state.frameSkipCounter = 0;
}

// The picture's stamp in seconds, carried on from the previous one when it has none.
double pictureStamp(PlayerState &state, const AVFrame *frame)
{
    const double timeBase = av_q2d(state.videoStream->time_base);
    double pts = frame->best_effort_timestamp != AV_NOPTS_VALUE ? frame->best_effort_timestamp * timeBase : 0;
    const double distance = state.frameDuration > 0 ? state.frameDuration : frame->pkt_duration * timeBase;
    const std::lock_guard<std::mutex> locker(state.clockMutex);
    if (pts != 0)
        state.clock.nextFramePts = pts;
    else
        pts = state.clock.nextFramePts;
    state.clock.nextFramePts += distance + distance * 0.5 * frame->repeat_pict;
    return pts;
}

// Frame skipping: a picture is skipped while the counter stays below the factor.
bool skipPicture(PlayerState &state)
{
    state.frameSkipCounter += 1;
    const double factor = state.frameSkipFactor;
    if (state.frameSkipCounter < factor) {
        state.picturesSkipped += 1;
        return true;
    }
    state.frameSkipCounter -= std::max(factor, 1.0);
    return false;
}

// Waits for a free slot; false when the playback is aborted meanwhile.
bool waitForFreeSlot(PlayerState &state)
{
    std::unique_lock<std::mutex> locker(state.pictureMutex);
    if (state.pictureCount >= pictureSlotCount && !state.refreshPending)
        state.frameSkipFactor = std::max(0.95, state.frameSkipFactor * 0.95);
    state.pictureCond.wait(locker, [&] {
        return state.pictureCount < pictureSlotCount || packetFifoAborted(state.videoQueue);
    });
    return !packetFifoAborted(state.videoQueue);
}

// The picture with the due subtitle blended in, as an 8-bit 4:2:0 copy; the
// picture itself when the playback has no subtitles.
const AVFrame *pictureWithSubtitle(PlayerState &state, const AVFrame *frame, double pts)
{
    if (!state.hasSubtitles)
        return frame;
    AVFrame *&copy = state.subtitledFrame;
    if (!copy || copy->width != frame->width || copy->height != frame->height) {
        av_frame_free(&copy);
        copy = av_frame_alloc();
        copy->format = AV_PIX_FMT_YUV420P;
        copy->width = frame->width;
        copy->height = frame->height;
        if (av_frame_get_buffer(copy, 0) < 0) {
            av_frame_free(&copy);
            return frame;
        }
    }
    state.subtitleScaler = sws_getCachedContext(state.subtitleScaler, frame->width, frame->height,
                                                AVPixelFormat(frame->format), frame->width, frame->height,
                                                AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
    if (!state.subtitleScaler)
        return frame;
    sws_scale(state.subtitleScaler, frame->data, frame->linesize, 0, frame->height, copy->data, copy->linesize);
    blendDueSubtitle(state, copy, pts);
    return copy;
}

// Renders the images the host shows into the slot; false when no converter exists.
bool renderSlotImages(PlayerState &state, PictureSlot &slot, const AVFrame *frame, double pts)
{
    slot.rendered = false;
    if (!state.host.renderToImage)
        return true;
    const AVFrame *picture = pictureWithSubtitle(state, frame, pts);
    if (!renderFrameImage(picture, slot.image, state.scaler))
        return false;
    if (state.role == PreviewRole::Dialog) {
        ColourAdjust adjust;
        adjust.saturation = state.host.previewSaturation;
        adjust.contrast = state.host.previewContrast;
        adjust.brightness = state.host.previewBrightness;
        if (!renderFrameImage(picture, slot.adjusted, state.adjustScaler, &adjust))
            return false;
    }
    slot.rendered = true;
    return true;
}

void reportConversionFailure(PlayerState &state)
{
    if (state.conversionFailureReported)
        return;
    state.conversionFailureReported = true;
    postMessage(state, QCoreApplication::translate("PreviewEngine", "Cannot initialize the conversion context\n"));
}

// Queues one decoded picture; false when the playback is aborted.
bool queuePicture(PlayerState &state, const AVFrame *frame, int serial)
{
    const double pts = pictureStamp(state, frame);
    if (skipPicture(state))
        return true;
    if (!waitForFreeSlot(state))
        return false;
    PictureSlot &slot = state.pictureSlots[size_t(state.pictureWriteIndex)];
    if (!renderSlotImages(state, slot, frame, pts)) {
        reportConversionFailure(state);
        return true;
    }
    const bool soundIsMaster = state.hasAudio;
    const double video = videoClock(state);
    const double master = masterClock(state);
    double target;
    {
        const std::lock_guard<std::mutex> locker(state.clockMutex);
        target = pictureTargetTime(state.clock.schedule, pts, soundIsMaster, video, master, wallSeconds());
    }
    state.pictureWriteIndex = (state.pictureWriteIndex + 1) % pictureSlotCount;
    const std::lock_guard<std::mutex> locker(state.pictureMutex);
    slot.pts = pts;
    slot.pos = frame->pkt_pos;
    slot.serial = serial;
    slot.targetClock = target;
    state.pictureCount += 1;
    return true;
}

} // namespace

void videoDecodeThread(PlayerState *statePointer)
{
    PlayerState &state = *statePointer;
    AVFrame *frame = av_frame_alloc();
    bool fed = false;
    int serial = -1;
    while (frame) {
        if (fed) {
            const int received = avcodec_receive_frame(state.videoDecoder, frame);
            if (received == 0) {
                const bool goOn = queuePicture(state, frame, serial);
                state.videoPrimedSerial = serial;
                av_frame_unref(frame);
                if (!goOn)
                    break;
                continue;
            }
            fed = false;
            if (received == AVERROR_EOF)
                state.videoDrainedSerial = serial;
        }
        while (state.paused && !packetFifoAborted(state.videoQueue))
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        FifoEntry entry;
        if (packetFifoGet(state.videoQueue, entry, true) < 0)
            break;
        switch (entry.kind) {
        case FifoEntry::Flush:
            flushPictures(state);
            serial = entry.serial;
            break;
        case FifoEntry::Drain:
            fed = avcodec_send_packet(state.videoDecoder, nullptr) == 0;
            break;
        case FifoEntry::Media:
            avcodec_send_packet(state.videoDecoder, entry.packet);
            fed = true;
            releaseFifoEntry(entry);
            break;
        }
    }
    av_frame_free(&frame);
}
