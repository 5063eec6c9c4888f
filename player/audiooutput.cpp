// The sound of a playback: SDL asks for samples on its own thread; the callback
// decodes the sound queue, converts to signed 16-bit with at most two channels,
// keeps the sound clock and feeds the visualisation.
#include "player/playerstate.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstring>
#include <utility>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
}

namespace {

int bytesPerSecond(const PlayerState &state)
{
    return state.audioRate * state.audioChannels * 2;
}

// A frame the device takes as it is: signed 16-bit, interleaved, its channels and rate.
bool playsAsDecoded(const PlayerState &state, const AVFrame *frame)
{
    return frame->format == AV_SAMPLE_FMT_S16 && frame->ch_layout.nb_channels == state.audioChannels
        && frame->sample_rate == state.audioRate;
}

bool converterFits(const PlayerState &state, const AVFrame *frame)
{
    return state.audioConverter && state.audioSourceFormat == frame->format
        && state.audioSourceRate == frame->sample_rate
        && av_channel_layout_compare(&state.audioSourceLayout, &frame->ch_layout) == 0;
}

bool makeConverter(PlayerState &state, const AVFrame *frame)
{
    swr_free(&state.audioConverter);
    av_channel_layout_uninit(&state.audioSourceLayout);
    state.audioSourceFormat = -1;
    AVChannelLayout inLayout{};
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&inLayout, frame->ch_layout.nb_channels);
    else
        av_channel_layout_copy(&inLayout, &frame->ch_layout);
    AVChannelLayout outLayout{};
    av_channel_layout_default(&outLayout, state.audioChannels);
    const int made = swr_alloc_set_opts2(&state.audioConverter, &outLayout, AV_SAMPLE_FMT_S16, state.audioRate,
                                         &inLayout, AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    av_channel_layout_uninit(&outLayout);
    if (made < 0 || swr_init(state.audioConverter) < 0) {
        swr_free(&state.audioConverter);
        const char *from = av_get_sample_fmt_name(AVSampleFormat(frame->format));
        postMessage(state, QCoreApplication::translate("PreviewEngine", "Cannot convert %1 sample format to %2 sample format\n")
                               .arg(QString::fromUtf8(from ? from : "?"),
                                    QString::fromUtf8(av_get_sample_fmt_name(AV_SAMPLE_FMT_S16))));
        return false;
    }
    state.audioSourceFormat = frame->format;
    state.audioSourceRate = frame->sample_rate;
    av_channel_layout_copy(&state.audioSourceLayout, &frame->ch_layout);
    return true;
}

// Sound that starts later than the playback (a recording whose sound begins
// after its pictures) or than the sound before it leaves a gap, which is
// played as silence: the sound clock runs on through it instead of jumping
// ahead of the pictures. Shorter gaps are left alone, and so are jumps as long
// as the pictures give up following the sound.
constexpr double shortestSoundGap = 0.1; // s

// Where a decoded frame with a stamp starts, in seconds of the file's stamps.
double soundStamp(PlayerState &state, const AVFrame *frame)
{
    return frame->pts * av_q2d(state.audioStream->time_base);
}

// The bytes of silence that go in front of the decoded frame.
int soundGapBytes(PlayerState &state, const AVFrame *frame)
{
    if (frame->pts == AV_NOPTS_VALUE)
        return 0;
    double expected = state.audioEndPts;
    if (state.audioStartPending) {
        const std::optional<double> sought = servedSeekStamp(state);
        if (!sought)
            return 0;
        expected = *sought;
    }
    const double gap = soundStamp(state, frame) - expected;
    if (gap < shortestSoundGap || gap >= noSyncLimit)
        return 0;
    return int(gap * state.audioRate) * state.audioChannels * 2;
}

// The convert buffer with room for 'bytes'; null when there is none.
uint8_t *convertBuffer(PlayerState &state, int bytes)
{
    av_fast_malloc(&state.audioConvertBuffer, &state.audioConvertBufferSize, size_t(bytes));
    return state.audioConvertBuffer;
}

// Writes the samples of the decoded frame to 'out' (room for 'capacity'
// samples) in the device's format; their size in bytes, 0 when there is none.
int convertFrame(PlayerState &state, const AVFrame *frame, uint8_t *out, int capacity)
{
    const int samples = swr_convert(state.audioConverter, &out, capacity,
                                    const_cast<const uint8_t **>(frame->extended_data), frame->nb_samples);
    if (samples < 0) {
        postMessage(state, QCoreApplication::translate("PreviewEngine", "swr_convert() failed\n"));
        return 0;
    }
    return samples * state.audioChannels * 2;
}

// Writes 'gap' bytes of silence and then the samples of the decoded frame,
// in the device's format, to the convert buffer; the samples' size in bytes,
// 0 when there are none.
int samplesAfterGap(PlayerState &state, const AVFrame *frame, int gap)
{
    int size = 0;
    if (playsAsDecoded(state, frame)) {
        size = frame->nb_samples * state.audioChannels * 2;
        if (!convertBuffer(state, gap + size))
            return 0;
        std::memcpy(state.audioConvertBuffer + gap, frame->data[0], size_t(size));
    } else {
        if (!converterFits(state, frame) && !makeConverter(state, frame))
            return 0;
        const int capacity = swr_get_out_samples(state.audioConverter, frame->nb_samples);
        const int bytes = av_samples_get_buffer_size(nullptr, state.audioChannels, capacity, AV_SAMPLE_FMT_S16, 1);
        if (bytes <= 0 || !convertBuffer(state, gap + bytes))
            return 0;
        size = convertFrame(state, frame, state.audioConvertBuffer + gap, capacity);
    }
    std::memset(state.audioConvertBuffer, 0, size_t(gap));
    return size;
}

// Points audioOut at the samples of the decoded frame, after the silence of
// a gap before them; returns their size in bytes, 0 when the frame gave
// nothing to play.
int takeDecodedFrame(PlayerState &state)
{
    AVFrame *frame = state.audioFrame;
    const int gap = soundGapBytes(state, frame);
    int size = 0;
    if (playsAsDecoded(state, frame) && !gap) {
        state.audioOut = frame->data[0];
        size = frame->nb_samples * state.audioChannels * 2;
    } else {
        size = samplesAfterGap(state, frame, gap);
        state.audioOut = state.audioConvertBuffer;
    }
    if (size == 0)
        return 0;
    state.audioStartPending = false;
    if (frame->pts != AV_NOPTS_VALUE)
        state.audioEndPts = soundStamp(state, frame);
    state.audioEndPts += double(size) / bytesPerSecond(state);
    return gap + size;
}

// After the start and after each seek the sound waits for the pictures, which
// take the decoder a while: the two start together.
bool picturesAwaited(PlayerState &state)
{
    // Serials only grow: pictures of a later seek open the way to that seek's flush marker.
    const int serial = state.audioSerial;
    if (!state.hasVideo || serial < 0 || state.videoPrimedSerial >= serial || state.videoDrainedSerial >= serial)
        return false;
    const int64_t now = wallMicroseconds();
    if (state.audioGateSerial != serial) {
        state.audioGateSerial = serial;
        state.audioGateSince = now;
    }
    return now - state.audioGateSince < longestWaitForPictures * 1000000;
}

bool waitingForPictures(PlayerState &state)
{
    if (picturesAwaited(state))
        return true;
    if (state.soundStartedAt == 0 && state.audioSerial >= 0)
        state.soundStartedAt = wallMicroseconds();
    return false;
}

// The decoded sound ends before the stamp of the seek made while paused: it
// is left out, as the pictures before it are.
bool beforeSoughtSound(PlayerState &state)
{
    const AVFrame *frame = state.audioFrame;
    if (frame->pts == AV_NOPTS_VALUE || frame->sample_rate <= 0)
        return false;
    const double end = soundStamp(state, frame) + double(frame->nb_samples) / frame->sample_rate;
    return beforeExactSeekStamp(state, state.audioSerial, end);
}

// Decodes the next block into audioOut; its size, or -1 when there is none now
// (paused, queue empty or aborted): the device then plays silence.
int nextAudioBlock(PlayerState &state)
{
    for (;;) {
        if (state.audioDecoderFed) {
            const int received = avcodec_receive_frame(state.audioDecoder, state.audioFrame);
            if (received == 0) {
                if (beforeSoughtSound(state))
                    continue;
                const int size = takeDecodedFrame(state);
                if (size > 0)
                    return size;
                continue;
            }
            state.audioDecoderFed = false;
            // Asked for what it still holds, any answer but samples ends the stream.
            if (std::exchange(state.audioDraining, false))
                state.audioDrainedSerial = state.audioSerial;
        }
        if (state.paused || waitingForPictures(state))
            return -1;
        FifoEntry entry;
        if (packetFifoGet(state.audioQueue, entry, false) <= 0)
            return -1;
        switch (entry.kind) {
        case FifoEntry::Flush:
            avcodec_flush_buffers(state.audioDecoder);
            state.audioDraining = false;
            state.audioStartPending = true;
            state.audioSerial = entry.serial;
            break;
        case FifoEntry::Drain:
            avcodec_send_packet(state.audioDecoder, nullptr);
            state.audioDraining = true;
            state.audioDecoderFed = true;
            break;
        case FifoEntry::Media:
            avcodec_send_packet(state.audioDecoder, entry.packet);
            state.audioDecoderFed = true;
            releaseFifoEntry(entry);
            break;
        }
    }
}

void copyIntoRing(SoundTap &tap, const uint8_t *block, int size)
{
    const auto *samples = reinterpret_cast<const int16_t *>(block);
    int count = size / 2;
    while (count > 0) {
        const int n = std::min(count, sampleRingSize - tap.ringIndex);
        std::memcpy(tap.ring.data() + tap.ringIndex, samples, size_t(n) * 2);
        samples += n;
        count -= n;
        tap.ringIndex = (tap.ringIndex + n) % sampleRingSize;
    }
}

} // namespace

void audioFeedCallback(void *opaque, Uint8 *stream, int length)
{
    PlayerState &state = *static_cast<PlayerState *>(opaque);
    const int64_t callbackTime = wallMicroseconds();
    SDL_memset(stream, 0, size_t(length));
    int streamBytes = 0; // of the file's sound, not silence
    while (length > 0) {
        if (state.audioOutIndex >= state.audioOutSize) {
            const int size = state.audioFrame ? nextAudioBlock(state) : -1;
            if (size < 0) {
                state.audioOut = state.silence;
                state.audioOutSize = sizeof state.silence;
            } else {
                state.audioOutSize = size;
                if (state.visualisationMode != NoVisualisation) {
                    const std::lock_guard<std::mutex> locker(state.tapMutex);
                    copyIntoRing(state.tap, state.audioOut, size);
                }
            }
            state.audioOutIndex = 0;
        }
        const int n = std::min(state.audioOutSize - state.audioOutIndex, length);
        SDL_MixAudioFormat(stream, state.audioOut + state.audioOutIndex, AUDIO_S16SYS, Uint32(n),
                           std::clamp(int(state.host.playerVolume), 0, SDL_MIX_MAXVOLUME));
        if (state.audioOut != state.silence)
            streamBytes += n;
        stream += n;
        length -= n;
        state.audioOutIndex += n;
    }
    const int buffered = state.audioOutSize - state.audioOutIndex;
    const double handedEnd = state.audioEndPts - double(buffered) / bytesPerSecond(state);
    {
        const std::lock_guard<std::mutex> locker(state.handoverMutex);
        state.handover = SoundHandover{handedEnd - double(streamBytes) / bytesPerSecond(state), handedEnd, callbackTime};
    }
    const std::lock_guard<std::mutex> locker(state.tapMutex);
    state.tap.bufferedBytes = buffered;
    state.tap.callbackTime = callbackTime;
}
