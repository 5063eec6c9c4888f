#pragma once
// An input described on standard error in the words of
// "ffmpeg -hide_banner -nostdin -i INPUT", without ffmpeg's closing complaint
// that no output was given.
extern "C" {
#include <libavformat/avformat.h>
}

namespace description {

void describe(AVFormatContext &input, const char *name);

} // namespace description
