#include "contents.h"

#include "ffmpeginput.h"

extern "C" {
#include <libavutil/dict.h>
#include <libavutil/parseutils.h>
}

#include <cstdio>
#include <optional>

namespace contents {
namespace {

// Reads until a packet of the stream comes, or the input ends.
bool holdsPacket(AVFormatContext &input, int streamIndex)
{
    const ffmpeginput::Packet packet(av_packet_alloc());
    while (packet && ffmpeginput::readPacket(input, *packet)) {
        const bool ours = packet->stream_index == streamIndex;
        av_packet_unref(packet.get());
        if (ours)
            return true;
    }
    return false;
}

// Where the stream ends on the input's clock, in microseconds: after its
// stated length, else at the "DURATION" tag, which Matroska writes as the
// stamp its last packet ends at.
std::optional<int64_t> endStamp(const AVStream &stream)
{
    if (stream.duration != AV_NOPTS_VALUE && stream.start_time != AV_NOPTS_VALUE)
        return av_rescale_q(stream.start_time + stream.duration, stream.time_base, AV_TIME_BASE_Q);
    const AVDictionaryEntry *tag = av_dict_get(stream.metadata, "DURATION", nullptr, 0);
    int64_t end = 0;
    if (tag && av_parse_time(&end, tag->value, 1) >= 0)
        return end;
    return std::nullopt;
}

} // namespace

void write(AVFormatContext &input)
{
    const int sound = ffmpeginput::firstStream(input, AVMEDIA_TYPE_AUDIO);
    if (sound >= 0) {
        std::printf("sound\n");
        if (const std::optional<int64_t> end = endStamp(*input.streams[sound]))
            std::printf("sound-end %.6f\n", static_cast<double>(*end - ffmpeginput::startOf(input)) / AV_TIME_BASE);
    }
    const int picture = ffmpeginput::firstStream(input, AVMEDIA_TYPE_VIDEO);
    if (picture >= 0 && holdsPacket(input, picture))
        std::printf("picture\n");
}

} // namespace contents
