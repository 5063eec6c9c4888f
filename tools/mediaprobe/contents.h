#pragma once
// What an input holds, for the encoder's check of a conversion's output and
// of its source.
extern "C" {
#include <libavformat/avformat.h>
}

namespace contents {

// Writes on standard output one line for each of: "picture" when the
// input's first picture stream (cover art aside) holds a picture, "sound"
// when its first sound stream holds sound, and "sound-end SECONDS" with where
// that sound stream ends after the input's start, when the input tells.
void write(AVFormatContext &input);

} // namespace contents
