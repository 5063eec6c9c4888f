#pragma once
// Where ffmpeg may seek an input for a cut ("-ss" before the input), so that
// it decodes as little as possible before the cut's start and still has the
// pictures (or, for sound alone, the sound) whole from the start on, stamped
// as they are when the input is read from its beginning.
//
// The seek must reach a key picture at or before the start. In formats whose
// stamps may jump (MPEG program and transport streams, Ogg, ...) ffmpeg takes
// a stamp that goes back for a jump of the clock and shifts the input's clock
// for good; after a seek the demuxer guesses the stamps of the first packets,
// which sets that off. A seek there is only good when ffmpeg keeps the
// input's own stamps ("-copyts"), and those are the stamps of a read from the
// beginning only where the input's clock has no break that ffmpeg corrects
// (see clockscan.h). A break anywhere misleads ffmpeg's seek too, which takes
// the stamps to rise through the whole file: a seek is looked for only where
// the clock runs steadily, and there it must reach the same stamps as a seek
// further back. Otherwise the input is read from its beginning.
extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdint>
#include <optional>

namespace seekpoint {

enum class Track { Picture, Sound };

struct Entry {
    bool fromBeginning = true;
    int64_t seek = 0;         // where ffmpeg seeks, in microseconds after the input's start
    bool keepsStamps = false; // ffmpeg must keep the input's own stamps
    bool steadyClock = false; // the input's own stamps are those of a read from its beginning
};

// The entry for a cut from 'start' to 'end' (none: to the input's end), in
// microseconds after the start of the input 'name', opened as 'input'
// (whose reading position it moves). With Track::Picture the pictures must
// be whole from the start, and the sound too where the input's sound runs
// at the start; a picture track falls back to the sound where the input has
// no picture stream (cover art is none). Its steadyClock tells whether the
// input may be read from its beginning while ffmpeg keeps its own stamps.
Entry find(const char *name, AVFormatContext &input, int64_t start, std::optional<int64_t> end, Track track);

} // namespace seekpoint
