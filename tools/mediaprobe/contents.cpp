#include "contents.h"

#include "ffmpeginput.h"

#include <cstdio>
#include <optional>
#include <utility>

namespace contents {
namespace {

// How far past a range pictures or sound are read for sound within it.
constexpr int64_t searchSpan = 5 * AV_TIME_BASE;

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

// Whether the packets from where the input stands hold sound of 'stream'
// between 'start' and 'end' (after the input's start, in microseconds): read
// until such a packet comes, or the pictures or the sound are well past the end.
bool soundWithin(AVFormatContext &input, int sound, int64_t start, std::optional<int64_t> end)
{
    const int64_t from = ffmpeginput::startOf(input) + start;
    const int64_t to = end ? ffmpeginput::startOf(input) + *end : INT64_MAX;
    const int64_t giveUpAt = (end ? to : from) + searchSpan;
    const ffmpeginput::Packet packet(av_packet_alloc());
    ffmpeginput::Stamped read;
    while (packet && ffmpeginput::readStamped(input, *packet, read)) {
        const int64_t begins = read.shown();
        if (begins == AV_NOPTS_VALUE)
            continue;
        if (read.stream == sound && begins < to && begins + read.duration > from)
            return true;
        if (begins > giveUpAt)
            return false;
    }
    return false;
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
}

void writeSoundWithin(AVFormatContext &input, int64_t start, std::optional<int64_t> end)
{
    const int sound = ffmpeginput::firstStream(input, AVMEDIA_TYPE_AUDIO);
    const bool sought = start > 0 ? ffmpeginput::seekAsFfmpegDoes(input, start) : ffmpeginput::rewind(input);
    if (sound >= 0 && sought && soundWithin(input, sound, start, end))
        std::printf("sound-within\n");
}

} // namespace contents
