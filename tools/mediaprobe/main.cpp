// mediaprobe: what one input holds, as the libraries of ffmpeg read it, while
// loading only the demuxing and decoding libraries.
//   mediaprobe INPUT
//     describes INPUT on standard error as "ffmpeg -hide_banner -nostdin -i INPUT"
//     does; exits with 1, as ffmpeg does for an input given without an output.
//   mediaprobe -seekpoint START END picture|sound INPUT
//     writes on standard output what INPUT holds between START and END (as
//     -contents does) and where ffmpeg may seek it for a cut from START to
//     END (see seekpoint.h): "seek MICROSECONDS", with "keep-stamps" on a
//     line of its own when ffmpeg must keep the input's own stamps, or
//     "beginning"; and "steady-clock" when the input's own stamps are those
//     of a read from its beginning, so that it may be read from there while
//     ffmpeg keeps them.
//   mediaprobe -contents [START END] INPUT
//     writes on standard output what INPUT holds (see contents.h), with
//     "sound-within" when it holds sound between START and END (both in
//     microseconds after the input's start, END "-" for its end); nothing
//     when INPUT cannot be read.
#include "contents.h"
#include "description.h"
#include "ffmpeginput.h"
#include "seekpoint.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

int describe(const char *name)
{
    av_log_set_flags(AV_LOG_SKIP_REPEATED);
    const ffmpeginput::Input input = ffmpeginput::open(name);
    if (input)
        description::describe(*input, name);
    return 1;
}

// Microseconds written as digits alone.
bool readMicroseconds(const char *text, int64_t &microseconds)
{
    char *end = nullptr;
    microseconds = std::strtoll(text, &end, 10);
    return *text != '\0' && *end == '\0' && microseconds >= 0;
}

// A range given as START END, END "-" for the input's end.
struct Range {
    int64_t start = 0;
    std::optional<int64_t> end;
};

std::optional<Range> readRange(const char *start, const char *end)
{
    Range range;
    int64_t to = 0;
    if (!readMicroseconds(start, range.start))
        return std::nullopt;
    if (std::strcmp(end, "-") != 0) {
        if (!readMicroseconds(end, to))
            return std::nullopt;
        range.end = to;
    }
    return range;
}

// What the input holds, and within the range when one is given.
void writeContents(AVFormatContext &input, const std::optional<Range> &range)
{
    contents::write(input);
    if (range)
        contents::writeSoundWithin(input, range->start, range->end);
}

// An input that cannot be read holds nothing.
int writeContents(const char *name, const std::optional<Range> &range)
{
    av_log_set_level(AV_LOG_QUIET);
    if (const ffmpeginput::Input input = ffmpeginput::open(name))
        writeContents(*input, range);
    return 0;
}

void writeEntry(const seekpoint::Entry &entry)
{
    if (entry.fromBeginning)
        std::printf("beginning\n");
    else
        std::printf("seek %" PRId64 "\n", entry.seek);
    if (entry.keepsStamps)
        std::printf("keep-stamps\n");
    if (entry.steadyClock)
        std::printf("steady-clock\n");
}

int writeSeekPoint(const Range &range, const char *track, const char *name)
{
    const bool picture = std::strcmp(track, "picture") == 0;
    if (!picture && std::strcmp(track, "sound") != 0)
        return 2;
    av_log_set_level(AV_LOG_QUIET);
    const ffmpeginput::Input input = ffmpeginput::open(name);
    if (!input)
        return 1;
    writeContents(*input, range);
    writeEntry(seekpoint::find(name, *input, range.start, range.end,
                               picture ? seekpoint::Track::Picture : seekpoint::Track::Sound));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2)
        return describe(argv[1]);
    if (argc == 3 && std::strcmp(argv[1], "-contents") == 0)
        return writeContents(argv[2], std::nullopt);
    const std::optional<Range> range = argc >= 5 ? readRange(argv[2], argv[3]) : std::nullopt;
    if (argc == 5 && std::strcmp(argv[1], "-contents") == 0)
        return range ? writeContents(argv[4], range) : 2;
    if (argc == 6 && std::strcmp(argv[1], "-seekpoint") == 0)
        return range ? writeSeekPoint(*range, argv[4], argv[5]) : 2;
    return 1;
}
