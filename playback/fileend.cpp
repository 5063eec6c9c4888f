#include "playback/fileend.h"

#include "playback/inputfile.h"
#include "playback/playerstate.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <system_error>

extern "C" {
#include <libavutil/intreadwrite.h>
}

namespace {

// Where the file's last second starts (µs, the file's stamps).
int64_t lastSecondPosition(const PlayerState &state)
{
    return state.startTime + state.duration - AV_TIME_BASE;
}

// Hands the packets from where the input stands to 'take' until it returns
// false, the input ends or its reading is stopped.
template <typename Take>
void readPackets(AVFormatContext &input, Take take)
{
    AVPacket *packet = av_packet_alloc();
    bool more = packet != nullptr;
    while (more && av_read_frame(&input, packet) >= 0) {
        more = take(*packet);
        av_packet_unref(packet);
    }
    av_packet_free(&packet);
}

// Reads the input from the key picture at or before 'position' (µs, the
// file's stamps) with 'read'. None when it cannot be sought there.
template <typename Read>
std::optional<int64_t> readFrom(AVFormatContext &input, int64_t position, Read read)
{
    return seekInput(&input, position) ? read() : std::nullopt;
}

// The largest stamp of the picture packets ('isPicture') from where the
// input stands to its end (µs, the file's stamps); none without one.
template <typename IsPicture>
std::optional<int64_t> latestPictureStamp(AVFormatContext &input, IsPicture isPicture)
{
    std::optional<int64_t> latest;
    readPackets(input, [&input, isPicture, &latest](const AVPacket &packet) {
        const AVStream &stream = *input.streams[packet.stream_index];
        if (!isPicture(stream))
            return true;
        if (const std::optional<int64_t> stamp = packetStamp(packet, stream))
            latest = std::max(latest.value_or(INT64_MIN), *stamp);
        return true;
    });
    return latest;
}

// The stamp of the file's last picture from its start (µs): the largest of
// the picture packets from its last second on. The seek there lands on a key
// picture at or before it, and pictures reordered for decoding come within
// that second. None when the input cannot be sought, no picture packet comes
// after the landing or the reading was stopped first.
template <typename IsPicture>
std::optional<int64_t> lastPictureStamp(const PlayerState &state, AVFormatContext &input, IsPicture isPicture)
{
    const std::optional<int64_t> latest
        = readFrom(input, lastSecondPosition(state), [&input, isPicture] { return latestPictureStamp(input, isPicture); });
    // A reading stopped short has not seen the last picture.
    if (!latest || (input.pb && input.pb->error))
        return std::nullopt;
    return *latest - state.startTime;
}

// How far the file's other packets are read past the sound's latest end
// before the sound is taken to have ended there: a file lays its streams
// side by side within a few seconds of each other.
constexpr int64_t soundEndSettle = 5 * AV_TIME_BASE;

// Where a sound packet stamped 'stamp' ends (µs, the file's stamps): after
// its length, less the samples the file marks to be dropped at its end (the
// padding of an MP3's last frame).
int64_t soundPacketEnd(const AVPacket &packet, const AVStream &sound, int64_t stamp)
{
    const int64_t end = stamp + av_rescale_q(packet.duration, sound.time_base, AV_TIME_BASE_Q);
    size_t size = 0;
    const uint8_t *skipped = av_packet_get_side_data(&packet, AV_PKT_DATA_SKIP_SAMPLES, &size);
    if (!skipped || size < 8 || sound.codecpar->sample_rate <= 0)
        return end;
    return end - av_rescale(AV_RL32(skipped + 4), AV_TIME_BASE, sound.codecpar->sample_rate);
}

// The latest end of the sound's packets from where the input stands on (µs,
// the file's stamps). The reading follows the sound until the file's other
// packets stand 'soundEndSettle' past its latest end, or past 'from' while
// that lies before.
std::optional<int64_t> latestSoundEnd(AVFormatContext &input, const AVStream &sound, int64_t from)
{
    std::optional<int64_t> latest;
    readPackets(input, [&input, &sound, from, &latest](const AVPacket &packet) {
        const AVStream &stream = *input.streams[packet.stream_index];
        const std::optional<int64_t> stamp = packetStamp(packet, stream);
        if (!stamp)
            return true;
        if (&stream != &sound)
            return *stamp <= std::max(from, latest.value_or(from)) + soundEndSettle;
        latest = std::max(latest.value_or(INT64_MIN), soundPacketEnd(packet, sound, *stamp));
        return true;
    });
    return latest;
}

std::optional<int64_t> latestOf(std::optional<int64_t> one, std::optional<int64_t> other)
{
    if (!one || !other)
        return one ? one : other;
    return std::max(*one, *other);
}

// Where the file's first sound (the one a job's output takes) ends, from the
// packets of that sound from a second before where the file states that it
// ends, and from the file's last second, where a muxer may have put the
// sound's last packets as it closed the file. Left unread for a file without
// sound, and where no packet of that sound comes in either place.
void readSoundEnd(PlayerState &state)
{
    AVFormatContext &input = *state.formatContext;
    const int index = firstStream(&input, AVMEDIA_TYPE_AUDIO);
    if (index < 0)
        return;
    AVStream &sound = *input.streams[index];
    const std::optional<int64_t> stated = statedSoundEnd(input, sound);
    // Read also where the playback leaves that sound out.
    const AVDiscard discard = sound.discard;
    sound.discard = AVDISCARD_DEFAULT;
    const auto soundEndFrom = [&input, &sound](int64_t from) {
        return readFrom(input, from, [&input, &sound, from] { return latestSoundEnd(input, sound, from); });
    };
    std::optional<int64_t> end = stated ? soundEndFrom(*stated - AV_TIME_BASE) : std::nullopt;
    if (state.duration > 0)
        end = latestOf(end, soundEndFrom(lastSecondPosition(state)));
    sound.discard = discard;
    if (!end)
        return;
    state.soundEndTime = *end - state.startTime;
    state.soundEndRead = true;
}

// The most the main window's playback reads to learn where the last picture
// stands: the last second and the pictures back to the key picture before it
// take less on common files, and so does the sound of a minute or two after
// the pictures; a file cut short, whose index is gone, would be read whole
// to find its last second.
constexpr int64_t longestEndRead = 64 * 1024 * 1024;

// The playback's file opened once more, for reading its end beside the
// playback's reading. Its reading stops when the playback is aborted, and
// once it has read 'longestEndRead'.
class EndOpening {
public:
    explicit EndOpening(PlayerState &state) : state(state)
    {
        context = openMediaFile(state.fileName, AVIOInterruptCB{interrupted, this});
        // A program stream lists its streams only once it has read some of
        // their packets, and a search by its stamps needs them.
        if (context)
            avformat_find_stream_info(context, nullptr);
    }
    EndOpening(const EndOpening &) = delete;
    EndOpening &operator=(const EndOpening &) = delete;
    ~EndOpening()
    {
        if (context && context->pb)
            state.endBytesRead += context->pb->bytes_read;
        avformat_close_input(&context);
    }

    AVFormatContext *input() const { return context; }

private:
    static int interrupted(void *opaque)
    {
        const auto *opening = static_cast<const EndOpening *>(opaque);
        const AVIOContext *bytes = opening->context ? opening->context->pb : nullptr;
        return opening->state.abortRequest || (bytes && bytes->bytes_read >= longestEndRead);
    }

    PlayerState &state;
    AVFormatContext *context = nullptr;
};

// The thread that learns where the last picture stands (see
// startLearningLastPicture()). The opening knows the playback's picture
// stream by its identifier.
void learnLastPicture(PlayerState *statePointer, int pictureStreamId)
{
    PlayerState &state = *statePointer;
    {
        std::unique_lock<std::mutex> locker(state.restMutex);
        state.restCond.wait(locker, [&state] { return state.abortRequest || state.pictureOnShow; });
    }
    if (state.abortRequest)
        return;
    EndOpening opening(state);
    if (!opening.input())
        return;
    const auto isPicture = [pictureStreamId](const AVStream &stream) {
        return stream.codecpar->codec_type == AVMEDIA_TYPE_VIDEO && stream.id == pictureStreamId;
    };
    if (const std::optional<int64_t> last = lastPictureStamp(state, *opening.input(), isPicture))
        lastPictureFound(state, *last);
}

} // namespace

void readFileEnd(PlayerState &state)
{
    if (state.duration > 0 && !hasMovingPictures(state)) {
        lastPictureFound(state, state.duration);
    } else if (state.duration > 0) {
        const AVStream *pictures = state.videoDecoder.stream;
        const auto isPicture = [pictures](const AVStream &stream) { return &stream == pictures; };
        if (const std::optional<int64_t> last = lastPictureStamp(state, *state.formatContext, isPicture))
            lastPictureFound(state, *last);
    }
    readSoundEnd(state);
    seekInput(state.formatContext, earliestPosition(state.startTime));
}

std::thread startLearningLastPicture(PlayerState &state)
{
    if (state.duration <= 0)
        return std::thread();
    if (!hasMovingPictures(state)) {
        lastPictureFound(state, state.duration);
        return std::thread();
    }
    try {
        return std::thread(learnLastPicture, &state, state.videoDecoder.stream->id);
    } catch (const std::system_error &) {
        return std::thread();
    }
}
