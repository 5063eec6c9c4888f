// The sound of a playback: SDL asks for samples on its own thread; the callback
// decodes the sound queue, converts to signed 16-bit with at most two channels,
// keeps the sound clock and feeds the visualisation.
#include "playback/playerstate.h"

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
    return state.sound.rate * state.sound.channels * 2;
}

// A frame the device takes as it is: signed 16-bit, interleaved, its channels and rate.
bool playsAsDecoded(const PlayerState &state, const AVFrame *frame)
{
    return frame->format == AV_SAMPLE_FMT_S16 && frame->ch_layout.nb_channels == state.sound.channels
        && frame->sample_rate == state.sound.rate;
}

bool converterFits(const PlayerState &state, const AVFrame *frame)
{
    return state.sound.converter && state.sound.sourceFormat == frame->format
        && state.sound.sourceRate == frame->sample_rate
        && av_channel_layout_compare(&state.sound.sourceLayout, &frame->ch_layout) == 0;
}

bool makeConverter(PlayerState &state, const AVFrame *frame)
{
    swr_free(&state.sound.converter);
    av_channel_layout_uninit(&state.sound.sourceLayout);
    state.sound.sourceFormat = -1;
    AVChannelLayout inLayout{};
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&inLayout, frame->ch_layout.nb_channels);
    else
        av_channel_layout_copy(&inLayout, &frame->ch_layout);
    AVChannelLayout outLayout{};
    av_channel_layout_default(&outLayout, state.sound.channels);
    const int made = swr_alloc_set_opts2(&state.sound.converter, &outLayout, AV_SAMPLE_FMT_S16, state.sound.rate,
                                         &inLayout, AVSampleFormat(frame->format), frame->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    av_channel_layout_uninit(&outLayout);
    if (made < 0 || swr_init(state.sound.converter) < 0) {
        swr_free(&state.sound.converter);
        const char *from = av_get_sample_fmt_name(AVSampleFormat(frame->format));
        postMessage(state, QCoreApplication::translate("PreviewEngine", "Cannot convert %1 sample format to %2 sample format\n")
                               .arg(QString::fromUtf8(from ? from : "?"),
                                    QString::fromUtf8(av_get_sample_fmt_name(AV_SAMPLE_FMT_S16))));
        return false;
    }
    state.sound.sourceFormat = frame->format;
    state.sound.sourceRate = frame->sample_rate;
    av_channel_layout_copy(&state.sound.sourceLayout, &frame->ch_layout);
    return true;
}

// Sound that starts later than the playback (a recording whose sound begins
// after its pictures) or than the sound before it leaves a gap, which is
// played as silence: the sound clock runs on through it instead of jumping
// ahead of the pictures. Shorter gaps are left alone, and so are jumps within
// the sound as long as the pictures give up following the sound. The sound of
// the start or of a seek is waited for however long it lies after the target
// within the file's length (a file that stores its sound ahead of its
// pictures keeps the sound of its first seconds before its first key
// picture, where no seek goes back to).
constexpr double shortestSoundGap = 0.1; // s

double longestSoundGap(const PlayerState &state)
{
    return state.sound.startPending && state.duration > 0 ? state.duration / double(AV_TIME_BASE) : noSyncLimit;
}

// Where a decoded frame with a stamp starts, in seconds of the file's stamps.
double soundStamp(PlayerState &state, const AVFrame *frame)
{
    return frame->pts * av_q2d(state.audioDecoder.stream->time_base);
}

// The bytes of silence that go in front of the decoded frame.
int64_t soundGapBytes(PlayerState &state, const AVFrame *frame)
{
    if (frame->pts == AV_NOPTS_VALUE)
        return 0;
    double expected = state.sound.endPts;
    if (state.sound.startPending) {
        const std::optional<double> sought = performedSeekStamp(state);
        if (!sought)
            return 0;
        expected = *sought;
    }
    const double gap = soundStamp(state, frame) - expected;
    if (gap < shortestSoundGap || gap >= longestSoundGap(state))
        return 0;
    return int64_t(gap * state.sound.rate) * state.sound.channels * 2;
}

// The convert buffer with room for 'bytes'; null when there is none.
uint8_t *convertBuffer(PlayerState &state, int bytes)
{
    av_fast_malloc(&state.sound.convertBuffer, &state.sound.convertBufferSize, size_t(bytes));
    return state.sound.convertBuffer;
}

// Converts the samples of the decoded frame to the device's format in the
// convert buffer; their size in bytes, 0 when there are none.
int convertFrame(PlayerState &state, const AVFrame *frame)
{
    if (!converterFits(state, frame) && !makeConverter(state, frame))
        return 0;
    const int capacity = swr_get_out_samples(state.sound.converter, frame->nb_samples);
    const int bytes = av_samples_get_buffer_size(nullptr, state.sound.channels, capacity, AV_SAMPLE_FMT_S16, 1);
    uint8_t *out = bytes > 0 ? convertBuffer(state, bytes) : nullptr;
    if (!out)
        return 0;
    const int samples = swr_convert(state.sound.converter, &out, capacity,
                                    const_cast<const uint8_t **>(frame->extended_data), frame->nb_samples);
    if (samples < 0) {
        postMessage(state, QCoreApplication::translate("PreviewEngine", "swr_convert() failed\n"));
        return 0;
    }
    return samples * state.sound.channels * 2;
}

// Points audioOut at the samples of the decoded frame; returns their size in
// bytes, 0 when the frame gave nothing to play.
int takeDecodedFrame(PlayerState &state)
{
    AVFrame *frame = state.sound.frame;
    int size = 0;
    if (playsAsDecoded(state, frame)) {
        state.sound.out = frame->data[0];
        size = frame->nb_samples * state.sound.channels * 2;
    } else {
        size = convertFrame(state, frame);
        state.sound.out = state.sound.convertBuffer;
    }
    if (size == 0)
        return 0;
    state.sound.startPending = false;
    if (frame->pts != AV_NOPTS_VALUE)
        state.sound.endPts = soundStamp(state, frame);
    state.sound.endPts += double(size) / bytesPerSecond(state);
    return size;
}

// The decoded frame comes after a gap of 'bytes': the silence is owed first,
// from where the sound was expected on, and the frame waits.
void oweGap(PlayerState &state, int64_t bytes)
{
    state.sound.endPts = soundStamp(state, state.sound.frame) - double(bytes) / bytesPerSecond(state);
    state.sound.startPending = false;
    state.sound.silenceOwed = bytes;
    state.sound.frameWaits = true;
}

// Points audioOut at the next block of the silence owed; its size in bytes.
int takeGapSilence(PlayerState &state)
{
    const int size = int(std::min<int64_t>(state.sound.silenceOwed, sizeof state.sound.gapSilence));
    state.sound.silenceOwed -= size;
    state.sound.out = state.sound.gapSilence;
    state.sound.endPts += double(size) / bytesPerSecond(state);
    return size;
}

// The silence owed, and the frame waiting for it, belong to a seek a newer
// one has replaced: they are dropped.
void forgetReplacedGap(PlayerState &state)
{
    if (state.sound.silenceOwed == 0 && !state.sound.frameWaits)
        return;
    if (state.seek.serial() == state.audioDecoder.serial)
        return;
    state.sound.silenceOwed = 0;
    state.sound.frameWaits = false;
}

// After the start and after each seek the sound waits for the pictures, which
// take the decoder a while: the two start together. Where no picture is to
// come (a cover picture alone, pictures that end before the seek's target) it
// waits for none.
bool picturesAwaited(PlayerState &state)
{
    // Serials only grow: pictures of a later seek open the way to that seek's flush marker.
    const int serial = state.audioDecoder.serial;
    if (!hasMovingPictures(state) || serial < 0 || state.seek.reachedSince(SeekPhase::TargetDecoded, serial)
        || state.seek.reachedSince(SeekPhase::TargetWithoutPicture, serial) || state.videoDecoder.drainedSerial >= serial)
        return false;
    const int64_t now = wallMicroseconds();
    if (state.sound.gateSerial != serial) {
        state.sound.gateSerial = serial;
        state.sound.gateSince = now;
    }
    return now - state.sound.gateSince < longestWaitForPictures * 1000000;
}

// The decoded sound ends before the stamp of the seek it follows: it is left
// out, as the pictures before it are.
bool beforeSoughtSound(PlayerState &state)
{
    const AVFrame *frame = state.sound.frame;
    if (frame->pts == AV_NOPTS_VALUE || frame->sample_rate <= 0)
        return false;
    const double end = soundStamp(state, frame) + double(frame->nb_samples) / frame->sample_rate;
    return beforeSeekStamp(state, state.audioDecoder.serial, end);
}

// Decodes the next block into audioOut; its size, or -1 when there is none now
// (paused, queue empty or aborted): the device then plays silence.
int nextAudioBlock(PlayerState &state)
{
    forgetReplacedGap(state);
    for (;;) {
        if (state.sound.silenceOwed > 0)
            return takeGapSilence(state);
        if (std::exchange(state.sound.frameWaits, false)) {
            const int size = takeDecodedFrame(state);
            if (size > 0)
                return size;
        }
        if (state.audioDecoder.fed) {
            const int received = avcodec_receive_frame(state.audioDecoder.codec, state.sound.frame);
            if (received == 0) {
                if (beforeSoughtSound(state))
                    continue;
                if (const int64_t gap = soundGapBytes(state, state.sound.frame)) {
                    oweGap(state, gap);
                    continue;
                }
                const int size = takeDecodedFrame(state);
                if (size > 0)
                    return size;
                continue;
            }
            state.audioDecoder.fed = false;
            // Asked for what it still holds, any answer but samples ends the stream.
            if (std::exchange(state.audioDecoder.draining, false))
                state.audioDecoder.drainedSerial = state.audioDecoder.serial;
        }
        if (state.paused || picturesAwaited(state))
            return -1;
        FifoEntry entry;
        if (packetFifoGet(state.audioDecoder.packets, entry, false) <= 0)
            return -1;
        switch (entry.kind) {
        case FifoEntry::Flush:
            avcodec_flush_buffers(state.audioDecoder.codec);
            state.audioDecoder.draining = false;
            state.sound.startPending = true;
            state.sound.silenceOwed = 0;
            state.sound.frameWaits = false;
            state.audioDecoder.serial = entry.serial;
            break;
        case FifoEntry::Drain:
            avcodec_send_packet(state.audioDecoder.codec, nullptr);
            state.audioDecoder.draining = true;
            state.audioDecoder.fed = true;
            break;
        case FifoEntry::Media:
            avcodec_send_packet(state.audioDecoder.codec, entry.packet);
            state.audioDecoder.fed = true;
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

SoundFeed::SoundFeed() : frame(av_frame_alloc()) {}

SoundFeed::~SoundFeed()
{
    av_frame_free(&frame);
    av_freep(&convertBuffer);
    av_channel_layout_uninit(&sourceLayout);
    swr_free(&converter);
}

void audioFeedCallback(void *opaque, Uint8 *stream, int length)
{
    PlayerState &state = *static_cast<PlayerState *>(opaque);
    const int64_t callbackTime = wallMicroseconds();
    SDL_memset(stream, 0, size_t(length));
    int streamBytes = 0; // of the file's sound, not silence
    while (length > 0) {
        if (state.sound.outIndex >= state.sound.outSize) {
            const int size = state.sound.frame ? nextAudioBlock(state) : -1;
            if (size < 0) {
                state.sound.out = state.sound.silence;
                state.sound.outSize = sizeof state.sound.silence;
            } else {
                state.sound.outSize = size;
                state.sound.outSerial = state.audioDecoder.serial;
                if (state.visualisationMode != NoVisualisation) {
                    const std::lock_guard<std::mutex> locker(state.tapMutex);
                    copyIntoRing(state.tap, state.sound.out, size);
                }
            }
            state.sound.outIndex = 0;
        }
        const int n = std::min(state.sound.outSize - state.sound.outIndex, length);
        SDL_MixAudioFormat(stream, state.sound.out + state.sound.outIndex, AUDIO_S16SYS, Uint32(n),
                           std::clamp(int(state.host.playerVolume), 0, SDL_MIX_MAXVOLUME));
        if (state.sound.out != state.sound.silence)
            streamBytes += n;
        stream += n;
        length -= n;
        state.sound.outIndex += n;
    }
    const int buffered = state.sound.outSize - state.sound.outIndex;
    const double handedEnd = state.sound.endPts - double(buffered) / bytesPerSecond(state);
    {
        const std::lock_guard<std::mutex> locker(state.soundClock.mutex);
        state.soundClock.handover = SoundHandover{handedEnd - double(streamBytes) / bytesPerSecond(state), handedEnd, callbackTime};
    }
    // Samples of a serial's sound are handed over: from the first ones on, its
    // clock says where that serial's sound is. (A seek's flush marker taken
    // after the last samples before it, with nothing after it yet, starts no sound.)
    if (streamBytes > 0)
        state.seek.reach(SeekPhase::SoundStarted, state.sound.outSerial);
    const std::lock_guard<std::mutex> locker(state.tapMutex);
    state.tap.bufferedBytes = buffered;
    state.tap.callbackTime = callbackTime;
}
