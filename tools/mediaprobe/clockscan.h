#pragma once
// Whether an input's own clock runs on without a break that ffmpeg corrects.
//
// In formats whose stamps may jump ffmpeg takes a step of a stream's clock
// back by more than a tenth of a second, or on by more than ten seconds, for
// a discontinuity, and shifts the input's clock from there on when it reads
// the input from its beginning. The stamps it keeps ("-copyts") are those of
// such a read only where the clock has no break.
//
// The clock is read at a bounded number of places spread over the input's
// bytes, not packet by packet, so that the cost does not grow with the
// input's length. A stretch between two places that covers more or less
// time than the pace of the whole lets expect is looked at more closely,
// halved towards the odd half, and read packet by packet once it is short.
// A break can go unseen where the time it skips is small against the time
// between two places: a step on by a little more than ten seconds, or a
// step back by less than about half that time (some seconds in a recording
// of an hour).
extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdint>
#include <optional>
#include <vector>

namespace clockscan {

// Whether the clocks of 'streams' run on without a break over the whole
// input, and, looked at more closely, from its start to 'end' (microseconds
// after the input's start; none: its end). False too where the input could
// not be read far enough to tell. Moves the input's reading position.
bool runsSteadily(AVFormatContext &input, const std::vector<int> &streams, std::optional<int64_t> end);

} // namespace clockscan
