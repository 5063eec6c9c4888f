#include "seekpoint.h"

#include "clockscan.h"
#include "ffmpeginput.h"
#include "streamspan.h"

#include <algorithm>
#include <vector>

namespace seekpoint {
namespace {

using ffmpeginput::Stamped;

// How far the first try goes back before the start; each further one twice as far.
constexpr int64_t firstStepBack = AV_TIME_BASE;
// How close the seek found comes to the latest one that works.
constexpr int64_t precision = AV_TIME_BASE / 2;
// How far past the start pictures are read for a sound that may run there:
// a sound that has not come by then has a gap there, or has ended.
constexpr int64_t soundSearchSpan = 5 * AV_TIME_BASE;
// How much further back a seek is made again to see that the stamps it
// reaches have settled.
constexpr int64_t settlingSpan = 2 * AV_TIME_BASE;

// The streams that must be whole from the start.
struct Needs {
    int picture = -1; // its first key picture at or before the start
    int sound = -1;   // its first stamped packet at or before the start
};

bool soundRunsAt(const AVFormatContext &input, int sound, int64_t start)
{
    const AVStream &stream = *input.streams[sound];
    const int64_t onClock = ffmpeginput::startOf(input) + start;
    const std::optional<int64_t> begins = streamspan::startOf(stream);
    const std::optional<int64_t> ends = streamspan::endOf(stream);
    return (!begins || *begins <= onClock) && (!ends || *ends > onClock);
}

// The picture, else the sound; and with the picture, the sound where it runs at the start.
Needs needsOf(const AVFormatContext &input, Track track, int64_t start)
{
    Needs needs;
    if (track == Track::Picture)
        needs.picture = ffmpeginput::firstStream(input, AVMEDIA_TYPE_VIDEO);
    const int sound = ffmpeginput::firstStream(input, AVMEDIA_TYPE_AUDIO);
    if (sound >= 0 && (needs.picture < 0 || soundRunsAt(input, sound, start)))
        needs.sound = sound;
    return needs;
}


// What reading on from where the input stands brings for a cut from 'start'
// (on the input's clock): whether it reaches what 'needs' asks at or before
// the start, and the pictures it reads from the key picture it reached up to
// the start. A key picture counts by the time it is shown at, else by the
// time it is decoded at; a picture decoded after the start, before any such
// key picture, means none is to come.
struct Reach {
    bool whole = false;
    std::vector<Stamped> pictures;
};

Reach reachStart(AVFormatContext &input, const Needs &needs, int64_t start)
{
    Reach reach;
    bool pictureMet = needs.picture < 0;
    bool soundMet = needs.sound < 0;
    bool pastStart = needs.picture < 0;
    const ffmpeginput::Packet packet(av_packet_alloc());
    Stamped read;
    while (packet && !(pictureMet && soundMet && pastStart) && ffmpeginput::readStamped(input, *packet, read)) {
        const bool afterStart = read.decoded() != AV_NOPTS_VALUE && read.decoded() > start;
        if (read.stream == needs.picture) {
            if (!pictureMet && read.key && read.shown() != AV_NOPTS_VALUE && read.shown() <= start)
                pictureMet = true;
            else if (!pictureMet && afterStart)
                return reach;
            if (pictureMet && !afterStart)
                reach.pictures.push_back(read);
            pastStart = pastStart || afterStart;
            soundMet = soundMet || (pictureMet && read.decoded() > start + soundSearchSpan);
        } else if (read.stream == needs.sound && !soundMet && read.shown() != AV_NOPTS_VALUE) {
            if (read.shown() > start)
                return reach;
            soundMet = true;
        }
    }
    reach.whole = pictureMet && soundMet;
    return reach;
}

// Whether the pictures 'later' read are read with the same stamps in
// 'earlier', which began further back: found there by their sizes.
bool sameStamps(const std::vector<Stamped> &later, const std::vector<Stamped> &earlier)
{
    if (later.empty())
        return true;
    const auto sameSize = [](const Stamped &a, const Stamped &b) { return a.size == b.size && a.key == b.key; };
    const auto sameStamp = [](const Stamped &a, const Stamped &b) { return a.pts == b.pts && a.dts == b.dts; };
    const auto found = std::search(earlier.begin(), earlier.end(), later.begin(), later.end(), sameSize);
    return found != earlier.end() && std::equal(later.begin(), later.end(), found, sameStamp);
}

bool stampsMayJump(const AVFormatContext &input)
{
    return (input.iformat->flags & AVFMT_TS_DISCONT) != 0;
}

// The search for the latest seek that reaches the start whole. Tries seek
// the input opened first; the seek found is then made as ffmpeg will make it,
// on an input opened afresh: a seek in a transport stream leaves the stamps
// it read behind in the index, where they steer later seeks.
class Search {
public:
    Search(const char *name, AVFormatContext &working, int64_t start, Track track)
        : name(name), working(working), start(start), track(track)
    {
    }

    bool reachesFrom(int64_t from)
    {
        return ffmpeginput::seekAsFfmpegDoes(working, from) &&
               reachStart(working, needsOf(working, track, start), onClockOf(working, start)).whole;
    }

    bool holdsFrom(int64_t from) const
    {
        const ffmpeginput::Input fresh = ffmpeginput::open(name);
        if (!fresh || !ffmpeginput::seekAsFfmpegDoes(*fresh, from))
            return false;
        const Reach reach = reachStart(*fresh, needsOf(*fresh, track, start), onClockOf(*fresh, start));
        return reach.whole && (!stampsMayJump(*fresh) || settled(reach, from));
    }

private:
    static int64_t onClockOf(const AVFormatContext &input, int64_t time)
    {
        return ffmpeginput::startOf(input) + time;
    }

    // Whether the pictures reached from 'from' bear the stamps they bear when
    // read from further back.
    bool settled(const Reach &reach, int64_t from) const
    {
        const ffmpeginput::Input further = ffmpeginput::open(name);
        if (!further || !ffmpeginput::seekAsFfmpegDoes(*further, from - settlingSpan))
            return false;
        const Reach again = reachStart(*further, needsOf(*further, track, start), onClockOf(*further, start));
        return again.whole && sameStamps(reach.pictures, again.pictures);
    }

    const char *name;
    AVFormatContext &working;
    int64_t start;
    Track track;
};

// The streams whose clocks ffmpeg follows for a cut of 'track': the picture's
// where it is wanted, and the sound's.
std::vector<int> clockStreams(const AVFormatContext &input, Track track)
{
    std::vector<int> streams;
    for (const AVMediaType type : {AVMEDIA_TYPE_VIDEO, AVMEDIA_TYPE_AUDIO}) {
        const int stream = ffmpeginput::firstStream(input, type);
        if (stream >= 0 && (type == AVMEDIA_TYPE_AUDIO || track == Track::Picture))
            streams.push_back(stream);
    }
    return streams;
}

} // namespace

Entry find(const char *name, AVFormatContext &input, int64_t start, std::optional<int64_t> end, Track track)
{
    const bool mayJump = stampsMayJump(input);
    if (mayJump && !clockscan::runsSteadily(input, clockStreams(input, track), end))
        return {};
    const Entry fromBeginning{true, 0, false, true};
    Search search(name, input, start, track);
    // Back from the start in growing steps until a seek is found...
    int64_t stepBack = 0;
    int64_t refused = start;
    while (start - stepBack > 0) {
        const int64_t from = start - stepBack;
        if (search.reachesFrom(from)) {
            // ...then forward again, halving the gap to the last refused seek,
            // so that as little as possible is decoded only to be dropped.
            int64_t found = from;
            while (refused - found > precision) {
                const int64_t middle = found + (refused - found) / 2;
                (search.reachesFrom(middle) ? found : refused) = middle;
            }
            if (search.holdsFrom(found))
                return {false, found, mayJump, true};
        }
        refused = from;
        stepBack = stepBack == 0 ? firstStepBack : stepBack * 2;
    }
    return fromBeginning;
}

} // namespace seekpoint
