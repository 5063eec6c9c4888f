#include "seekpoint.h"

#include "ffmpeginput.h"

namespace seekpoint {
namespace {

// How far the first try goes back before the start; each further one twice as far.
constexpr int64_t firstStepBack = AV_TIME_BASE;
// How close the seek found comes to the latest one that works.
constexpr int64_t precision = AV_TIME_BASE / 2;

// The stream that must be whole from the start: the picture, else the sound.
int streamToKeep(const AVFormatContext &input, Track track)
{
    const int picture = track == Track::Picture ? ffmpeginput::firstStream(input, AVMEDIA_TYPE_VIDEO) : -1;
    return picture >= 0 ? picture : ffmpeginput::firstStream(input, AVMEDIA_TYPE_AUDIO);
}

bool hasDecodingDelay(const AVFormatContext &input)
{
    for (unsigned i = 0; i < input.nb_streams; ++i) {
        if (input.streams[i]->codecpar->video_delay)
            return true;
    }
    return false;
}

// The seek ffmpeg makes for "-ss" at 'from' (after the input's start): a
// little earlier where the container seeks by decoding stamps and pictures
// are decoded out of order.
bool seekAsFfmpegDoes(AVFormatContext &input, int64_t from)
{
    int64_t target = ffmpeginput::startOf(input) + from;
    if (!(input.iformat->flags & AVFMT_SEEK_TO_PTS) && hasDecodingDelay(input))
        target -= 3 * AV_TIME_BASE / 23;
    return avformat_seek_file(&input, -1, INT64_MIN, target, target, 0) >= 0;
}

int64_t inMicroseconds(int64_t stamp, const AVStream &stream)
{
    return av_rescale_q(stamp, stream.time_base, AV_TIME_BASE_Q);
}

// Whether the packets of 'streamIndex' from where the input stands reach what
// the cut needs at or before 'start' (a time of the stream's clock, in
// microseconds): for pictures a key picture, every picture up to the start
// with a stamp of its own; for sound the first packet with a stamp. After a
// seek, pictures without a stamp are stamped by guess, and in a program
// stream such guesses stay a few pictures off from then on.
bool reachesStartWhole(AVFormatContext &input, int streamIndex, int64_t start)
{
    const ffmpeginput::Packet packet(av_packet_alloc());
    const AVStream &stream = *input.streams[streamIndex];
    const bool picture = stream.codecpar->codec_type == AVMEDIA_TYPE_VIDEO;
    bool keyPictureSeen = false;
    while (packet && ffmpeginput::readPacket(input, *packet)) {
        const bool ours = packet->stream_index == streamIndex;
        const int64_t shown = packet->pts;
        const int64_t decoded = packet->dts;
        const bool key = (packet->flags & AV_PKT_FLAG_KEY) != 0;
        av_packet_unref(packet.get());
        if (!ours || (shown == AV_NOPTS_VALUE && !picture))
            continue;
        if (!picture)
            return inMicroseconds(shown, stream) <= start;
        if (shown == AV_NOPTS_VALUE)
            return false;
        keyPictureSeen = keyPictureSeen || (key && inMicroseconds(shown, stream) <= start);
        if (decoded != AV_NOPTS_VALUE && inMicroseconds(decoded, stream) > start)
            return keyPictureSeen;
    }
    return keyPictureSeen;
}

// Whether a seek to 'from' leads to a whole start at 'start'. Each try opens
// the input afresh, as ffmpeg does: a seek in a transport stream leaves the
// stamps it read behind in the index, where they would steer the next seek.
bool seekKeepsStartWhole(const char *name, int64_t from, int64_t start, Track track)
{
    const ffmpeginput::Input input = ffmpeginput::open(name);
    if (!input)
        return false;
    const int streamIndex = streamToKeep(*input, track);
    if (streamIndex < 0)
        return true;
    return seekAsFfmpegDoes(*input, from) && reachesStartWhole(*input, streamIndex, ffmpeginput::startOf(*input) + start);
}

} // namespace

int64_t find(const char *name, int64_t startMicroseconds, Track track)
{
    const auto keepsStartWhole = [&](int64_t from) { return seekKeepsStartWhole(name, from, startMicroseconds, track); };
    // Back from the start in growing steps until a seek is found...
    int64_t stepBack = 0;
    int64_t refused = startMicroseconds;
    while (startMicroseconds - stepBack > 0) {
        const int64_t from = startMicroseconds - stepBack;
        if (keepsStartWhole(from)) {
            // ...then forward again, halving the gap to the last refused seek,
            // so that as little as possible is decoded only to be dropped.
            int64_t found = from;
            while (refused - found > precision) {
                const int64_t middle = found + (refused - found) / 2;
                (keepsStartWhole(middle) ? found : refused) = middle;
            }
            return found;
        }
        refused = from;
        stepBack = stepBack == 0 ? firstStepBack : stepBack * 2;
    }
    return 0;
}

} // namespace seekpoint
