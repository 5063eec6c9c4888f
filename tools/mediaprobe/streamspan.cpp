/*
 * Reads a stream's start and end from what its input states, rescaled from the stream's time base
 * to microseconds, or none when it states nothing.
 */
#include "streamspan.h"

extern "C" {
#include <libavutil/dict.h>
#include <libavutil/parseutils.h>
}

namespace streamspan {

std::optional<int64_t> startOf(const AVStream &stream)
{
    if (stream.start_time == AV_NOPTS_VALUE)
        return std::nullopt;
    return av_rescale_q(stream.start_time, stream.time_base, AV_TIME_BASE_Q);
}

std::optional<int64_t> endOf(const AVStream &stream)
{
    // With no stated length, the "DURATION" tag is parsed as a duration, not added to the start.
    if (stream.duration != AV_NOPTS_VALUE && stream.start_time != AV_NOPTS_VALUE)
        return av_rescale_q(stream.start_time + stream.duration, stream.time_base, AV_TIME_BASE_Q);
    const AVDictionaryEntry *tag = av_dict_get(stream.metadata, "DURATION", nullptr, 0);
    int64_t end = 0;
    if (tag && av_parse_time(&end, tag->value, 1) >= 0)
        return end;
    return std::nullopt;
}

} // namespace streamspan
