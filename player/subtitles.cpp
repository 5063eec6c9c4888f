// The subtitle thread of a playback keeps up to four decoded bitmap subtitles;
// the refresh expires them and the picture rendering blends the due one in.
#include "player/playerstate.h"
#include "player/subtitleblend.h"

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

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
    return state.subtitleSlots[size_t((state.subtitleReadIndex + offset) % subtitleSlotCapacity)];
}

void dropOldestSubtitle(PlayerState &state)
{
    freeSubtitleSlot(state.subtitleSlots[size_t(state.subtitleReadIndex)]);
    state.subtitleReadIndex = (state.subtitleReadIndex + 1) % subtitleSlotCapacity;
    state.subtitleSlotCount -= 1;
}

// Decodes one packet into the free slot at the write index.
void decodeSubtitle(PlayerState &state, const AVPacket *packet)
{
    SubtitleSlot &slot = state.subtitleSlots[size_t(state.subtitleWriteIndex)];
    int gotSubtitle = 0;
    AVPacket *decoded = const_cast<AVPacket *>(packet);
    if (avcodec_decode_subtitle2(state.subtitleDecoder, &slot.subtitle, &gotSubtitle, decoded) < 0 || !gotSubtitle)
        return;
    if (slot.subtitle.format != 0) {
        freeSubtitleSlot(slot);
        return;
    }
    slot.pts = packet->pts != AV_NOPTS_VALUE ? packet->pts * av_q2d(state.subtitleStream->time_base) : 0;
    convertSubtitlePalettes(slot.subtitle);
    state.subtitleWriteIndex = (state.subtitleWriteIndex + 1) % subtitleSlotCapacity;
    const std::lock_guard<std::mutex> locker(state.subtitleMutex);
    state.subtitleSlotCount += 1;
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
        waitWhilePaused(state, [&state] { return packetFifoAborted(state.subtitleQueue); });
        FifoEntry entry;
        if (packetFifoGet(state.subtitleQueue, entry, true) < 0)
            return;
        if (entry.kind == FifoEntry::Flush)
            avcodec_flush_buffers(state.subtitleDecoder);
        if (entry.kind != FifoEntry::Media)
            continue;
        {
            std::unique_lock<std::mutex> locker(state.subtitleMutex);
            state.subtitleCond.wait(locker, [&] {
                return state.subtitleSlotCount < subtitleSlotCapacity || packetFifoAborted(state.subtitleQueue);
            });
        }
        if (!packetFifoAborted(state.subtitleQueue))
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
        const std::lock_guard<std::mutex> locker(state.clockMutex);
        shownPts = state.clock.displayedPts;
    }
    {
        const std::lock_guard<std::mutex> locker(state.subtitleMutex);
        if (state.subtitleStreamChanged) {
            while (state.subtitleSlotCount > 0)
                dropOldestSubtitle(state);
            state.subtitleStreamChanged = false;
        } else if (state.subtitleSlotCount > 0) {
            const SubtitleSlot &current = queuedSlot(state, 0);
            const bool nextStarted = state.subtitleSlotCount > 1 && shownPts > startOf(queuedSlot(state, 1));
            if (!endedBefore(current, shownPts) && !nextStarted)
                return;
            dropOldestSubtitle(state);
        } else {
            return;
        }
    }
    state.subtitleCond.notify_all();
}

bool blendDueSubtitle(PlayerState &state, AVFrame *frame, double pts)
{
    const std::lock_guard<std::mutex> locker(state.subtitleMutex);
    const SubtitleSlot *due = nullptr;
    for (int i = 0; i < state.subtitleSlotCount; ++i) {
        const SubtitleSlot &slot = queuedSlot(state, i);
        if (pts >= startOf(slot) && !endedBefore(slot, pts))
            due = &slot;
    }
    if (!due)
        return false;
    YuvPicture picture;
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
