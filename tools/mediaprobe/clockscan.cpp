#include "clockscan.h"

#include "ffmpeginput.h"

#include <algorithm>
#include <utility>

namespace clockscan {
namespace {

// The steps of a clock that ffmpeg takes for a discontinuity: back by more
// than a tenth of a second, or on by more than ten seconds.
constexpr int64_t largestStepBack = AV_TIME_BASE / 10;
constexpr int64_t largestStepOn = 10 * AV_TIME_BASE;
// How many places spread over the input's bytes the clock is first read at.
constexpr int places = 32;
// Into how many steps the clock's time is cut when the stretches between the
// places are halved, over the whole input and over the part that leads to
// the range's end; and the shortest step.
constexpr int steps = 64;
constexpr int64_t shortestStep = 2 * AV_TIME_BASE;
// How far past a place a stream's stamped packet is looked for.
constexpr int64_t placeReach = 4 << 20;
// A stretch this short is read packet by packet.
constexpr int64_t shortStretch = 128 << 10;
// How much the scan may read before it gives up.
constexpr int64_t bytesAllowed = 64 << 20;
constexpr int seeksAllowed = 600;

bool stepsBack(int64_t earlier, int64_t later)
{
    return later + largestStepBack < earlier;
}

bool stepsOnSteadily(int64_t earlier, int64_t later)
{
    return !stepsBack(earlier, later) && later <= earlier + largestStepOn;
}

// The packets of an input as its container stores them, without the
// parsers' guesses: each carries the container's stamps, or none.
class RawPackets {
public:
    explicit RawPackets(AVFormatContext &input) : input(input), flags(input.flags)
    {
        input.flags |= AVFMT_FLAG_NOPARSE | AVFMT_FLAG_NOFILLIN;
    }
    ~RawPackets() { input.flags = flags; }
    RawPackets(const RawPackets &) = delete;
    RawPackets &operator=(const RawPackets &) = delete;

private:
    AVFormatContext &input;
    int flags;
};

// A stamped packet of a scanned stream: where it lies and its decoding stamp.
struct Sample {
    int64_t position = 0;
    int64_t clock = 0;
};

// The scanned streams' clocks at one place of the input: each stream's first
// stamped packet from there on, in the order of the streams.
using Place = std::vector<std::optional<Sample>>;

// Reads the clocks of some of an input's streams where it is asked, within
// what it may read.
class Sampler {
public:
    Sampler(AVFormatContext &input, std::vector<int> streams)
        : input(input), streams(std::move(streams)), packet(av_packet_alloc())
    {
    }

    // Each stream's first stamped packet at or after 'position', within reach.
    Place at(int64_t position) { return firstFrom(position, std::nullopt); }

    // The first stamped packet of the stream at 'index' at or after 'position', within reach.
    std::optional<Sample> at(int64_t position, size_t index) { return firstFrom(position, index)[index]; }

    // Each stream's last stamped packet, when the input's last stretch holds one.
    Place last()
    {
        Place place(streams.size());
        seekTo(std::max<int64_t>(0, avio_size(input.pb) - shortStretch));
        ffmpeginput::Stamped read;
        while (!spent() && next(read)) {
            if (const std::optional<size_t> index = stampedIndex(read))
                place[*index] = Sample{read.position, read.decoded()};
        }
        return place;
    }

    // Whether the stamps of the stream at 'index' step on steadily from
    // 'from' to 'to', read packet by packet.
    bool readsSteadily(size_t index, const Sample &from, const Sample &to)
    {
        seekTo(from.position);
        int64_t latest = from.clock;
        ffmpeginput::Stamped read;
        while (!spent() && next(read) && read.position <= to.position) {
            if (stampedIndex(read) != index)
                continue;
            if (!stepsOnSteadily(latest, read.decoded()))
                return false;
            latest = std::max(latest, read.decoded());
        }
        return !spent();
    }

    bool spent() const { return bytesRead > bytesAllowed || seeks > seeksAllowed || !packet; }

private:
    // The first stamped packet at or after 'position', within reach, of the
    // stream at 'only', or of each stream.
    Place firstFrom(int64_t position, std::optional<size_t> only)
    {
        Place place(streams.size());
        size_t missing = only ? 1 : streams.size();
        seekTo(position);
        ffmpeginput::Stamped read;
        while (missing > 0 && !spent() && next(read) && read.position <= position + placeReach) {
            const std::optional<size_t> index = stampedIndex(read);
            if (index && !place[*index] && (!only || index == only)) {
                place[*index] = Sample{read.position, read.decoded()};
                --missing;
            }
        }
        return place;
    }

    void seekTo(int64_t position)
    {
        ++seeks;
        if (!ffmpeginput::seekToByte(input, position))
            seeks = seeksAllowed + 1;
    }

    bool next(ffmpeginput::Stamped &read)
    {
        if (!ffmpeginput::readStamped(input, *packet, read))
            return false;
        bytesRead += read.size;
        return true;
    }

    // Which of the scanned streams the packet belongs to, when it is stamped.
    std::optional<size_t> stampedIndex(const ffmpeginput::Stamped &read) const
    {
        const auto found = std::find(streams.begin(), streams.end(), read.stream);
        if (found == streams.end() || read.decoded() == AV_NOPTS_VALUE || read.position < 0)
            return std::nullopt;
        return static_cast<size_t>(found - streams.begin());
    }

    AVFormatContext &input;
    std::vector<int> streams;
    ffmpeginput::Packet packet;
    int64_t bytesRead = 0;
    int seeks = 0;
};

// The clocks at places spread evenly over the input's bytes, and at the last packets.
std::vector<Place> spread(Sampler &sampler, int64_t size)
{
    std::vector<Place> spreadPlaces;
    for (int place = 0; place < places; ++place)
        spreadPlaces.push_back(sampler.at(size * place / places));
    spreadPlaces.push_back(sampler.last());
    return spreadPlaces;
}

// The samples of the stream at 'index', in the order of their positions, each packet once.
std::vector<Sample> samplesOf(const std::vector<Place> &spreadPlaces, size_t index)
{
    std::vector<Sample> samples;
    for (const Place &place : spreadPlaces) {
        const std::optional<Sample> &sample = place[index];
        if (sample && (samples.empty() || sample->position > samples.back().position))
            samples.push_back(*sample);
    }
    return samples;
}

// How far the clock may run on between two samples before the stretch
// between them is halved: a step of the clock's time over the whole input,
// and over the part up to the range's end where that comes first. Where the
// input is not too long for it, that is less than a step that ffmpeg takes
// for a discontinuity, so that any such step on is read packet by packet.
class Resolution {
public:
    // 'rangeEnd': where the range ends on the clock; INT64_MIN: it runs to the input's end.
    Resolution(const std::vector<Sample> &samples, int64_t rangeEnd)
        : rangeEnd(rangeEnd),
          whole(stepOf(samples.back().clock - samples.front().clock)),
          range(stepOf(std::max(rangeEnd, samples.front().clock) - samples.front().clock))
    {
    }
    int64_t after(const Sample &from) const { return from.clock < rangeEnd ? range : whole; }

private:
    static int64_t stepOf(int64_t time) { return std::max(shortestStep, time / steps); }
    int64_t rangeEnd;
    int64_t whole;
    int64_t range;
};

// Whether the clock of the stream at 'index' runs steadily from the first
// sample to the last: never back from one sample to the next; where it runs
// on further than the resolution, the stretch is halved, and read packet by
// packet once it is short.
bool runsSteadily(Sampler &sampler, size_t index, const std::vector<Sample> &samples, const Resolution &resolution)
{
    std::vector<std::pair<Sample, Sample>> stretches;
    for (size_t i = 1; i < samples.size(); ++i)
        stretches.emplace_back(samples[i - 1], samples[i]);
    while (!stretches.empty() && !sampler.spent()) {
        const auto [from, to] = stretches.back();
        stretches.pop_back();
        if (stepsBack(from.clock, to.clock))
            return false;
        if (to.clock - from.clock <= resolution.after(from))
            continue;
        const int64_t bytes = to.position - from.position;
        const std::optional<Sample> middle =
            bytes > shortStretch ? sampler.at(from.position + bytes / 2, index) : std::nullopt;
        if (!middle || middle->position >= to.position) {
            if (!sampler.readsSteadily(index, from, to))
                return false;
            continue;
        }
        stretches.emplace_back(*middle, to);
        stretches.emplace_back(from, *middle);
    }
    return !sampler.spent();
}

} // namespace

bool runsSteadily(AVFormatContext &input, const std::vector<int> &streams, std::optional<int64_t> end)
{
    const int64_t size = input.pb ? avio_size(input.pb) : -1;
    if (size <= 0)
        return false;
    const RawPackets raw(input);
    Sampler sampler(input, streams);
    const std::vector<Place> spreadPlaces = spread(sampler, size);
    const int64_t rangeEnd = end ? ffmpeginput::startOf(input) + *end : INT64_MIN;
    for (size_t index = 0; index < streams.size(); ++index) {
        const std::vector<Sample> samples = samplesOf(spreadPlaces, index);
        if (samples.size() >= 2 && !runsSteadily(sampler, index, samples, Resolution(samples, rangeEnd)))
            return false;
    }
    return true;
}

} // namespace clockscan
