// The subtitle thread of a playback keeps up to four decoded bitmap subtitles;
// the refresh expires them and the picture rendering blends the due one in.
#include "playback/playerstate.h"
#include "playback/subtitleblend.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

// The subtitle appears at its packet stamp plus its display delay, which is in milliseconds.
double startOf(const SubtitleSlot &slot)
{
    return slot.pts + slot.subtitle.start_display_time / 1000.0;
}

// A subtitle without an end time stays until the next one starts.
bool endedBefore(const SubtitleSlot &slot, double pts)
{
    return slot.subtitle.end_display_time != 0 && pts > slot.pts + slot.subtitle.end_display_time / 1000.0;
}

const SubtitleSlot &queuedSlot(const PlayerState &state, int offset)
{
    // Offset 0 is the oldest queued subtitle, and the index wraps: with readIndex 3, offset 1 is
    // slot 0.
    return state.subtitles.ring[size_t((state.subtitles.readIndex + offset) % subtitleSlotCapacity)];
}

void dropOldestSubtitle(PlayerState &state)
{
    // The caller holds the subtitles mutex. The slot is freed before the count drops, so the
    // decoding thread waits until this slot is empty before it writes into it.
    freeSubtitleSlot(state.subtitles.ring[size_t(state.subtitles.readIndex)]);
    state.subtitles.readIndex = (state.subtitles.readIndex + 1) % subtitleSlotCapacity;
    state.subtitles.count -= 1;
}

// Decodes one packet into the free slot at the write index.
void decodeSubtitle(PlayerState &state, const AVPacket *packet)
{
    // Only this thread moves writeIndex, and it waited for the count to fall below capacity. The
    // slot is therefore not read while it is filled outside the lock.
    SubtitleSlot &slot = state.subtitles.ring[size_t(state.subtitles.writeIndex)];
    int gotSubtitle = 0;
    AVPacket *decoded = const_cast<AVPacket *>(packet);
    if (avcodec_decode_subtitle2(state.subtitleDecoder.codec, &slot.subtitle, &gotSubtitle, decoded) < 0 || !gotSubtitle)
        return;
    // Only graphic subtitles (format 0) are kept; any other kind is freed and not queued.
    if (slot.subtitle.format != 0) {
        freeSubtitleSlot(slot);
        return;
    }
    slot.pts = packet->pts != AV_NOPTS_VALUE ? packet->pts * av_q2d(state.subtitleDecoder.stream->time_base) : 0;
    convertSubtitlePalettes(slot.subtitle);
    state.subtitles.writeIndex = (state.subtitles.writeIndex + 1) % subtitleSlotCapacity;
    const std::lock_guard<std::mutex> locker(state.subtitles.mutex);
    // The count grows only once the slot is complete, so readers under the lock never see a
    // half-filled slot.
    state.subtitles.count += 1;
}

} // namespace

void freeSubtitleSlot(SubtitleSlot &slot)
{
    avsubtitle_free(&slot.subtitle);
    slot.subtitle = AVSubtitle{};
    slot.pts = 0;
}

void subtitleDecodeThread(PlayerState *statePointer)
{
    PlayerState &state = *statePointer;
    for (;;) {
        waitWhilePaused(state, [&state] { return packetFifoAborted(state.subtitleDecoder.packets); });
        FifoEntry entry;
        if (packetFifoGet(state.subtitleDecoder.packets, entry, true) < 0)
            return;
        // A flush resets the codec. Flush and other non-media entries carry no packet, so only
        // media entries go on to be decoded.
        if (entry.kind == FifoEntry::Flush)
            avcodec_flush_buffers(state.subtitleDecoder.codec);
        if (entry.kind != FifoEntry::Media)
            continue;
        {
            std::unique_lock<std::mutex> locker(state.subtitles.mutex);
            // Blocks while four subtitles wait. expireSubtitles() wakes it after dropping one, and
            // the condition is checked again on each wake.
            state.subtitles.cond.wait(locker, [&] {
                return state.subtitles.count < subtitleSlotCapacity || packetFifoAborted(state.subtitleDecoder.packets);
            });
        }
        // Once the playback is aborted, the packet is released without being decoded.
        if (!packetFifoAborted(state.subtitleDecoder.packets))
            decodeSubtitle(state, entry.packet);
        releaseFifoEntry(entry);
    }
}

void expireSubtitles(PlayerState &state)
{
    if (!state.hasSubtitles)
        return;
    double shownPts;
    {
        const std::lock_guard<std::mutex> locker(state.pictureClock.mutex);
        shownPts = state.pictureClock.displayedPts;
    }
    {
        const std::lock_guard<std::mutex> locker(state.subtitles.mutex);
        // A changed stream leaves no queued subtitle valid, so all of them are dropped at once.
        if (state.subtitles.streamChanged) {
            while (state.subtitles.count > 0)
                dropOldestSubtitle(state);
            state.subtitles.streamChanged = false;
        } else if (state.subtitles.count > 0) {
            const SubtitleSlot &current = queuedSlot(state, 0);
            // At most one subtitle is dropped per call: the oldest, once it has ended or the next
            // one has started by the shown picture's stamp.
            const bool nextStarted = state.subtitles.count > 1 && shownPts > startOf(queuedSlot(state, 1));
            if (!endedBefore(current, shownPts) && !nextStarted)
                return;
            dropOldestSubtitle(state);
        } else {
            return;
        }
    }
    // Notified outside the lock, so the woken decoding thread can take the lock at once.
    state.subtitles.cond.notify_all();
}

bool blendDueSubtitle(PlayerState &state, AVFrame *frame, double pts)
{
    const std::lock_guard<std::mutex> locker(state.subtitles.mutex);
    const SubtitleSlot *due = nullptr;
    // Later slots overwrite earlier ones, so the newest subtitle due at 'pts' is the one blended.
    for (int i = 0; i < state.subtitles.count; ++i) {
        const SubtitleSlot &slot = queuedSlot(state, i);
        if (pts >= startOf(slot) && !endedBefore(slot, pts))
            due = &slot;
    }
    if (!due)
        return false;
    YuvPicture picture;
    // The frame's first three planes are taken as the Y, U and V of an 8-bit 4:2:0 picture;
    // pictureWithSubtitle() passes such a copy.
    for (int plane = 0; plane < 3; ++plane) {
        picture.planes[plane] = frame->data[plane];
        picture.strides[plane] = frame->linesize[plane];
    }
    picture.width = frame->width;
    picture.height = frame->height;
    for (unsigned i = 0; i < due->subtitle.num_rects; ++i)
        if (due->subtitle.rects[i]->type == SUBTITLE_BITMAP)
            blendSubtitleRect(picture, *due->subtitle.rects[i]);
    return true;
}
