#include "contents.h"

#include "ffmpeginput.h"

extern "C" {
#include <libavutil/dict.h>
#include <libavutil/parseutils.h>
}

#include <cstdio>
#include <optional>
#include <utility>

namespace contents {
namespace {

// Which of the two streams hold a packet: read until both have shown one, or
// the input ends.
std::pair<bool, bool> holdPackets(AVFormatContext &input, int first, int second)
{
    bool firstHolds = false;
    bool secondHolds = false;
    const ffmpeginput::Packet packet(av_packet_alloc());
    const auto waiting = [&] { return (first >= 0 && !firstHolds) || (second >= 0 && !secondHolds); };
    while (packet && waiting() && ffmpeginput::readPacket(input, *packet)) {
        firstHolds = firstHolds || packet->stream_index == first;
        secondHolds = secondHolds || packet->stream_index == second;
        av_packet_unref(packet.get());
    }
    return {firstHolds, secondHolds};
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
    const int picture = ffmpeginput::firstStream(input, AVMEDIA_TYPE_VIDEO);
    const int sound = ffmpeginput::firstStream(input, AVMEDIA_TYPE_AUDIO);
    const auto [holdsPicture, holdsSound] = holdPackets(input, picture, sound);
    if (holdsPicture)
        std::printf("picture\n");
    if (holdsSound)
        std::printf("sound\n");
    if (sound < 0)
        return;
    if (const std::optional<int64_t> end = endStamp(*input.streams[sound]))
        std::printf("sound-end %.6f\n", static_cast<double>(*end - ffmpeginput::startOf(input)) / AV_TIME_BASE);
}

} // namespace contents
