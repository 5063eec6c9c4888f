#include "outputtime.h"

#include "devices/textutil.h"

#include <algorithm>
#include <cctype>

namespace outputtime {
namespace {

const std::string timeKey = "time=";

// "PTS" evaluated with the frame's end printed as a side effect; print()
// returns what it printed, which the sum multiplies away (the end is a number
// whenever the frame has a stamp, so the stamp stays as it is).
std::string tellingStage(const std::string &filter, const std::string &end)
{
    return filter + "='PTS+0*print(" + end + ")'";
}

// What print() writes: "%f", or "nan" or "inf" with or without a sign.
bool isTold(const std::string &text)
{
    const std::string magnitude = text.empty() || text.front() != '-' ? text : text.substr(1);
    if (magnitude == "nan" || magnitude == "inf")
        return true;
    const size_t point = magnitude.find('.');
    const auto digits = [](const std::string &part) {
        return !part.empty() && std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); });
    };
    return point != std::string::npos && digits(magnitude.substr(0, point)) && digits(magnitude.substr(point + 1));
}

// Where the value of a report's time stands in the line.
struct Span {
    size_t begin = 0;
    size_t length = 0;
};

std::optional<Span> timeValue(const std::string &line)
{
    const size_t at = line.rfind(timeKey);
    if (at == std::string::npos)
        return std::nullopt;
    const size_t begin = at + timeKey.size();
    const size_t end = line.find_first_of(" \r\n", begin);
    return Span{begin, (end == std::string::npos ? line.size() : end) - begin};
}

std::string withoutEnd(const std::string &line)
{
    const size_t end = line.find_last_not_of("\r\n");
    return end == std::string::npos ? std::string() : line.substr(0, end + 1);
}

} // namespace

std::string pictureTeller()
{
    // A picture lasts a frame's time, where the frame rate is known.
    return tellingStage("setpts", "T+if(gt(FR,0),1/FR,0)");
}

std::string soundTeller()
{
    return tellingStage("asetpts", "T+NB_SAMPLES/SR");
}

std::optional<double> reportedSeconds(const std::string &line)
{
    const std::optional<Span> value = timeValue(line);
    return value ? text::toSeconds(line.substr(value->begin, value->length)) : std::nullopt;
}

Reports::Reports(std::optional<double> longestSeconds) : longest(longestSeconds) {}

bool Reports::take(std::string &line)
{
    const std::string content = withoutEnd(line);
    if (isTold(content)) {
        if (const std::optional<double> seconds = text::toNumber(content))
            furthest = std::max(furthest, longest ? std::min(*seconds, *longest) : *seconds);
        return false;
    }
    if (const std::optional<Span> value = timeValue(line))
        line.replace(value->begin, value->length, text::clockText(furthest));
    return true;
}

} // namespace outputtime
