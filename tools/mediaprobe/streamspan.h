#pragma once
// Where a stream starts and ends on its input's clock, as far as the input says.
extern "C" {
#include <libavformat/avformat.h>
}

#include <optional>

namespace streamspan {

// The stream's first stamp, in microseconds on the input's clock.
std::optional<int64_t> startOf(const AVStream &stream);

// Where the stream ends, in microseconds on the input's clock: after its
// stated length, else at the "DURATION" tag, which Matroska writes as the
// stamp its last packet ends at.
std::optional<int64_t> endOf(const AVStream &stream);

} // namespace streamspan
