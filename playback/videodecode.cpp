// The picture decoding thread of a playback: decodes the picture queue, renders
// the images the host shows and queues each picture with the time it is due.
#include "playback/pictureimage.h"
#include "playback/playerstate.h"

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

// A seek's target is whole microseconds: a picture stamped this little before
// it stands at the target.
constexpr double seekTargetRounding = 1e-5;

// While the pictures come later than their sound (on a busy machine), the
// decoder leaves out the pictures no other picture is decoded from, and keeps
// doing so until a picture comes in time. The pictures left out are counted by
// the gaps they leave for a few pictures after that.
constexpr int picturesCountedAfterCatchingUp = 8;

void catchUpWithSound(PlayerState &state, bool late)
{
    state.catchingUp = late;
    if (late)
        state.gapsCountedFor = picturesCountedAfterCatchingUp;
}

void stopCatchingUp(PlayerState &state)
{
    catchUpWithSound(state, false);
    state.gapsCountedFor = 0;
}

// Counts the pictures the decoder left out before the picture stamped 'pts',
// which the stream's rate expected at 'expected'.
void countPicturesLeftOut(PlayerState &state, double expected, double pts)
{
    if (state.gapsCountedFor == 0 || state.frameDuration <= 0)
        return;
    state.gapsCountedFor -= 1;
    const long missing = std::lround((pts - expected) / state.frameDuration);
    if (missing > 0 && pts - expected < plausibleFrameDelay)
        state.picturesSkipped += int(missing);
}

// A picture stamped 'pts' the sound will have passed once it is converted
// (the last conversion's time from now) is dropped before it is converted,
// unless the pictures before it have been dropped for too long. (The time the
// conversion takes does not count to that: on a machine that converts slowly,
// the pictures would then be converted one after another, never dropped.)
// The schedule takes no time for it.
bool droppedAsLate(PlayerState &state, double pts, double lateness)
{
    const double sinceQueued = wallSeconds() - state.lastQueuedAt;
    {
        const std::lock_guard<std::mutex> locker(state.pictureClock.mutex);
        if (!dropsDecodedPicture(state.pictureClock.schedule, pts, lateness + state.lastConversionTime, sinceQueued))
            return false;
    }
    state.picturesSkipped += 1;
    return true;
}

// Drops what the decoder holds after a seek: the thread waits until the
// refresh has dropped the queued pictures the seek left behind, and the
// schedule starts again from now.
void flushPictures(PlayerState &state)
{
    avcodec_flush_buffers(state.videoDecoder.codec);
    // The refresh ticker may be resting: woken, it has them dropped.
    wakePlayback(state);
    {
        std::unique_lock<std::mutex> locker(state.pictures.mutex);
        state.pictures.cond.wait(locker, [&] {
            return state.pictures.count == 0 || packetFifoAborted(state.videoDecoder.packets);
        });
    }
    {
        const std::lock_guard<std::mutex> locker(state.pictureClock.mutex);
        state.pictureClock.displayedPos = -1;
        state.pictureClock.schedule.lastFramePts = farFutureStamp;
        state.pictureClock.schedule.lastFrameDelay = 0;
        state.pictureClock.schedule.frameTimer = wallSeconds();
        state.pictureClock.updatedAt = state.pictureClock.schedule.frameTimer;
    }
    state.frameSkipFactor = 1;
    state.frameSkipCounter = 0;
    stopCatchingUp(state);
}

// The stamp the next picture has by the stream's rate.
double expectedPictureStamp(PlayerState &state)
{
    const std::lock_guard<std::mutex> locker(state.pictureClock.mutex);
    return state.pictureClock.nextFramePts;
}

// The picture's stamp in seconds, carried on from the previous one when it has none.
double pictureStamp(PlayerState &state, const AVFrame *frame)
{
    const double timeBase = av_q2d(state.videoDecoder.stream->time_base);
    const double distance = state.frameDuration > 0 ? state.frameDuration : frame->pkt_duration * timeBase;
    const std::lock_guard<std::mutex> locker(state.pictureClock.mutex);
    // Zero is a stamp like any other: a seek back to the first key picture lands on it.
    if (frame->best_effort_timestamp != AV_NOPTS_VALUE)
        state.pictureClock.nextFramePts = frame->best_effort_timestamp * timeBase;
    const double pts = state.pictureClock.nextFramePts;
    state.pictureClock.nextFramePts += distance + distance * 0.5 * frame->repeat_pict;
    return pts;
}

// Frame skipping, which leaves out a share of the pictures while the display is late.
bool skipPicture(PlayerState &state)
{
    if (!frameSkipped(state.frameSkipCounter, state.frameSkipFactor, wallSeconds() - state.lastQueuedAt))
        return false;
    state.picturesSkipped += 1;
    return true;
}

// Waits for a free slot; false when the playback is aborted meanwhile.
bool waitForFreeSlot(PlayerState &state)
{
    std::unique_lock<std::mutex> locker(state.pictures.mutex);
    if (state.pictures.count >= pictureQueueDepth && !state.refreshPending)
        state.frameSkipFactor = std::max(0.95, state.frameSkipFactor * 0.95);
    state.pictures.cond.wait(locker, [&] {
        return state.pictures.count < pictureQueueDepth || packetFifoAborted(state.videoDecoder.packets);
    });
    return !packetFifoAborted(state.videoDecoder.packets);
}

// The picture with the due subtitle blended in, as an 8-bit 4:2:0 copy; the
// picture itself when the playback has no subtitles.
AVFrame *pictureWithSubtitle(PlayerState &state, AVFrame *frame, double pts)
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
    // The shown picture may still hold the previous copy's pixels.
    if (!state.subtitleScaler || av_frame_make_writable(copy) < 0)
        return frame;
    copy->sample_aspect_ratio = frame->sample_aspect_ratio;
    sws_scale(state.subtitleScaler, frame->data, frame->linesize, 0, frame->height, copy->data, copy->linesize);
    blendDueSubtitle(state, copy, pts);
    return copy;
}

// Renders the images the host shows into the slot, keeping the picture (for
// a full-size snapshot, and in the edit dialog to render it with new
// colours); false when no converter exists.
bool renderSlotImages(PlayerState &state, PictureSlot &slot, AVFrame *frame, double pts)
{
    slot.rendered = false;
    if (!state.host.renderToImage)
        return true;
    AVFrame *picture = pictureWithSubtitle(state, frame, pts);
    if (state.role == PreviewRole::Main) {
        if (!renderShownImage(picture, pictureShape(state, frame), state.pictureArea, slot.image, state.converter))
            return false;
    } else {
        slot.sourceSize = turnedSize(QSize(picture->width, picture->height), state.pictureRotation);
        if (!renderDialogImages(picture, dialogPictureSize(slot.sourceSize, state.pictureArea), state.pictureRotation,
                                previewColourAdjust(state.host), slot.image, slot.adjusted, state.converter,
                                state.adjustConverter))
            return false;
    }
    av_frame_unref(slot.frame);
    av_frame_ref(slot.frame, picture);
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

// Renders the images of one picture stamped 'pts' into the free slot
// waitForFreeSlot() waited for; null when it could not be converted.
PictureSlot *renderedFreeSlot(PlayerState &state, AVFrame *frame, double pts)
{
    PictureSlot &slot = state.pictures.ring[size_t(state.pictures.writeIndex)];
    if (!renderSlotImages(state, slot, frame, pts)) {
        reportConversionFailure(state);
        return nullptr;
    }
    if (slot.rendered)
        state.picturesConverted += 1;
    return &slot;
}

// Hands the rendered slot to the refresh, due at 'target' (wall seconds).
void publishSlot(PlayerState &state, PictureSlot &slot, const AVFrame *frame, double pts, int serial, double target,
                 bool keyBeforeTarget)
{
    state.pictures.writeIndex = (state.pictures.writeIndex + 1) % pictureQueueDepth;
    const std::lock_guard<std::mutex> locker(state.pictures.mutex);
    slot.pts = pts;
    slot.pos = frame->pkt_pos;
    slot.serial = serial;
    slot.targetClock = target;
    slot.keyBeforeTarget = keyBeforeTarget;
    state.pictures.count += 1;
}

// Queues one picture stamped 'pts' in the free slot waitForFreeSlot() waited for.
void queueStampedPicture(PlayerState &state, AVFrame *frame, double pts, int serial)
{
    const double conversionStart = wallSeconds();
    PictureSlot *slot = renderedFreeSlot(state, frame, pts);
    if (!slot)
        return;
    const double converted = wallSeconds();
    state.lastConversionTime = converted - conversionStart;
    const bool soundIsMaster = state.hasAudio;
    const double video = videoClock(state);
    const double master = masterClock(state);
    double target;
    {
        const std::lock_guard<std::mutex> locker(state.pictureClock.mutex);
        target = pictureTargetTime(state.pictureClock.schedule, pts, soundIsMaster, video, master, converted);
    }
    state.lastQueuedAt = converted;
    publishSlot(state, *slot, frame, pts, serial, target, false);
    // The first picture of the start or of a seek: the resting refresh ticker
    // is woken to have it shown at once, and the sound may start.
    if (state.seek.reach(SeekPhase::TargetDecoded, serial))
        wakePlayback(state);
}

// The first picture a seek decodes, the key picture before its target, is
// shown at once while the decoding goes on to the target; the sound still
// waits for the target's picture. False when the playback is aborted.
bool queueKeyPicture(PlayerState &state, AVFrame *frame, double pts, int serial)
{
    state.seek.reach(SeekPhase::KeyPictureDecoded, serial);
    if (!waitForFreeSlot(state))
        return false;
    if (PictureSlot *slot = renderedFreeSlot(state, frame, pts)) {
        publishSlot(state, *slot, frame, pts, serial, wallSeconds(), true);
        // The resting refresh ticker is woken to have it shown.
        wakePlayback(state);
    }
    return true;
}

// The last picture the frame skipping left out: should the decoder have no
// picture after it, it is the file's last and is queued all the same.
struct SkippedPicture {
    AVFrame *frame = av_frame_alloc();
    double pts = 0;
    ~SkippedPicture() { av_frame_free(&frame); }
    bool held() const { return frame && frame->buf[0]; }
    void hold(AVFrame *picture, double stamp)
    {
        av_frame_unref(frame);
        av_frame_ref(frame, picture);
        pts = stamp;
    }
    void forget() { av_frame_unref(frame); }
};

// A picture stamped 'pts' comes before the picture a seek of 'serial' asked
// for: a seek shows the picture at its target, not the key picture it landed
// on (but for a glimpse, see queueKeyPicture()), whether the playback is
// paused or plays. The first picture it shows is the one a conversion
// trimmed at that time starts with.
bool beforeSoughtPicture(PlayerState &state, double pts, int serial)
{
    if (!beforeSeekStamp(state, serial, pts + seekTargetRounding))
        return false;
    state.picturesSkipped += 1;
    return true;
}

// A picture decoded for a seek a newer one replaced, performed or waiting to
// be, is left out unconverted: what it was decoding on to is given up at once.
bool leftOutAsReplaced(PlayerState &state, int serial)
{
    if (!state.seek.replaces(serial))
        return false;
    state.picturesSkipped += 1;
    return true;
}

// Queues one decoded picture unless a newer seek, the frame skipping, a
// seek's target or its lateness leaves it out; the first picture a seek
// decodes before its target is shown all the same. False when the playback
// is aborted.
bool queuePicture(PlayerState &state, AVFrame *frame, int serial, SkippedPicture &skipped)
{
    state.picturesDecoded += 1;
    const double expected = expectedPictureStamp(state);
    const double pts = pictureStamp(state, frame);
    countPicturesLeftOut(state, expected, pts);
    const auto leaveOut = [&] {
        skipped.hold(frame, pts);
        return true;
    };
    if (leftOutAsReplaced(state, serial))
        return leaveOut();
    if (beforeSoughtPicture(state, pts, serial)) {
        if (!state.seek.reachedBy(SeekPhase::KeyPictureDecoded, serial) && !queueKeyPicture(state, frame, pts, serial))
            return false;
        return leaveOut();
    }
    if (skipPicture(state))
        return leaveOut();
    if (!waitForFreeSlot(state))
        return false;
    // Judged once a slot is free: a seek may have replaced the picture meanwhile,
    // or the wait made it late.
    if (leftOutAsReplaced(state, serial))
        return leaveOut();
    const double lateness = latenessBehindSound(state, pts, serial);
    catchUpWithSound(state, lateness > 0);
    if (droppedAsLate(state, pts, lateness))
        return leaveOut();
    skipped.forget();
    queueStampedPicture(state, frame, pts, serial);
    return true;
}

// The decoder has given everything it held: the picture skipped last is the
// file's last one, which is always shown. False when the playback is aborted.
bool finishDrain(PlayerState &state, int serial, SkippedPicture &skipped)
{
    bool goOn = true;
    if (skipped.held()) {
        state.picturesSkipped -= 1;
        goOn = waitForFreeSlot(state);
        if (goOn)
            queueStampedPicture(state, skipped.frame, skipped.pts, serial);
        skipped.forget();
    }
    state.videoDecoder.drainedSerial = serial;
    return goOn;
}

// The packet holds a picture stamped before the target of the seek of 'serial'.
bool packetBeforeTarget(PlayerState &state, const AVPacket *packet, int serial)
{
    if (packet->pts == AV_NOPTS_VALUE)
        return false;
    const double pts = packet->pts * av_q2d(state.videoDecoder.stream->time_base);
    return beforeSeekStamp(state, serial, pts + seekTargetRounding);
}

// Hands a packet of seek serial 'serial' to the decoder; false when it is
// dropped because a newer seek replaced that one (its flush follows). On the
// way to a seek's target, and while the pictures catch up with their sound,
// the pictures no other picture is decoded from are not decoded; the
// target's picture always is.
bool decodePacket(PlayerState &state, const AVPacket *packet, int serial)
{
    if (state.seek.replaces(serial))
        return false;
    const bool leftOut = state.catchingUp || packetBeforeTarget(state, packet, serial);
    state.videoDecoder.codec->skip_frame = leftOut ? AVDISCARD_NONREF : AVDISCARD_DEFAULT;
    avcodec_send_packet(state.videoDecoder.codec, packet);
    return true;
}

// A paused playback still decodes up to the picture a seek asked for (past
// the pictures left out before it), so that it can be shown.
bool decodesWhilePaused(PlayerState &state, const SkippedPicture &skipped)
{
    return packetFifoAborted(state.videoDecoder.packets) || !state.seek.reached(SeekPhase::TargetDecoded) || skipped.held();
}

} // namespace

ColourAdjust previewColourAdjust(const PlayerHostState &host)
{
    ColourAdjust adjust;
    adjust.saturation = host.previewSaturation;
    adjust.contrast = host.previewContrast;
    adjust.brightness = host.previewBrightness;
    return adjust;
}

PictureShape pictureShape(PlayerState &state, AVFrame *frame)
{
    const AVRational aspect = av_guess_sample_aspect_ratio(nullptr, state.videoDecoder.stream, frame);
    return PictureShape{state.pictureRotation, aspect.num > 0 && aspect.den > 0 ? av_q2d(aspect) : 1.0};
}

void videoDecodeThread(PlayerState *statePointer)
{
    PlayerState &state = *statePointer;
    AVFrame *frame = av_frame_alloc();
    SkippedPicture skipped;
    bool &fed = state.videoDecoder.fed;
    // Asked for what it still holds: any answer but a picture ends the stream
    // (end of file, or an error such as frame threads give at a cut file's end).
    bool &draining = state.videoDecoder.draining;
    int &serial = state.videoDecoder.serial;
    while (frame && skipped.frame) {
        // Also between the pictures the decoder gives for one packet: a paused
        // playback converts none past the one its seek asked for.
        waitWhilePaused(state, [&] { return decodesWhilePaused(state, skipped); });
        if (fed) {
            const int received = avcodec_receive_frame(state.videoDecoder.codec, frame);
            if (received == 0) {
                const bool goOn = queuePicture(state, frame, serial, skipped);
                av_frame_unref(frame);
                if (!goOn)
                    break;
                continue;
            }
            fed = false;
            if (draining) {
                draining = false;
                if (!finishDrain(state, serial, skipped))
                    break;
            }
        }
        FifoEntry entry;
        if (packetFifoGet(state.videoDecoder.packets, entry, true) < 0)
            break;
        switch (entry.kind) {
        case FifoEntry::Flush:
            flushPictures(state);
            skipped.forget();
            draining = false;
            serial = entry.serial;
            break;
        case FifoEntry::Drain:
            avcodec_send_packet(state.videoDecoder.codec, nullptr);
            draining = true;
            fed = true;
            break;
        case FifoEntry::Media:
            fed = decodePacket(state, entry.packet, serial);
            releaseFifoEntry(entry);
            break;
        }
    }
    av_frame_free(&frame);
}
