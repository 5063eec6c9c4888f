// mediaprobe: what one input holds, as the libraries of ffmpeg read it, while
// loading only the demuxing and decoding libraries.
//   mediaprobe INPUT
//     describes INPUT on standard error as "ffmpeg -hide_banner -nostdin -i INPUT"
//     does; exits with 1, as ffmpeg does for an input given without an output.
//   mediaprobe -seekpoint START picture|sound INPUT
//     writes on standard output where ffmpeg may seek INPUT for a cut from
//     START (both in microseconds after the input's start; see seekpoint.h).
//   mediaprobe -contents INPUT
//     writes on standard output what INPUT holds (see contents.h).
#include "contents.h"
#include "description.h"
#include "ffmpeginput.h"
#include "seekpoint.h"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int describe(const char *name)
{
    av_log_set_flags(AV_LOG_SKIP_REPEATED);
    const ffmpeginput::Input input = ffmpeginput::open(name);
    if (input)
        description::describe(*input, name);
    return 1;
}

int writeContents(const char *name)
{
    av_log_set_level(AV_LOG_QUIET);
    const ffmpeginput::Input input = ffmpeginput::open(name);
    if (!input)
        return 1;
    contents::write(*input);
    return 0;
}

int writeSeekPoint(const char *start, const char *track, const char *name)
{
    char *end = nullptr;
    const long long microseconds = std::strtoll(start, &end, 10);
    const bool picture = std::strcmp(track, "picture") == 0;
    if (*start == '\0' || *end != '\0' || microseconds < 0 || (!picture && std::strcmp(track, "sound") != 0))
        return 2;
    av_log_set_level(AV_LOG_QUIET);
    const int64_t seek =
        seekpoint::find(name, microseconds, picture ? seekpoint::Track::Picture : seekpoint::Track::Sound);
    std::printf("%" PRId64 "\n", seek);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2)
        return describe(argv[1]);
    if (argc == 3 && std::strcmp(argv[1], "-contents") == 0)
        return writeContents(argv[2]);
    if (argc == 5 && std::strcmp(argv[1], "-seekpoint") == 0)
        return writeSeekPoint(argv[2], argv[3], argv[4]);
    return 1;
}
