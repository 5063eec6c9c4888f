#pragma once
// What an input holds, for the encoder's check of a conversion's output and
// of its source.
extern "C" {
#include <libavformat/avformat.h>
}

#include <optional>

namespace contents {

// Writes on standard output one line for each of: "picture" when the
// input's first picture stream (cover art aside) holds a picture, "sound"
// when its first sound stream holds sound.
void write(AVFormatContext &input);

// Writes "sound-within" on standard output when the input's first sound
// stream holds sound between 'start' and 'end' (none: its end), in
// microseconds after the input's start. Sound stored far from the pictures
// of its time may go unseen.
void writeSoundWithin(AVFormatContext &input, int64_t start, std::optional<int64_t> end);

} // namespace contents
