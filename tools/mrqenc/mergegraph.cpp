#include "mergegraph.h"

#include "textutil.h"

namespace merge {
namespace {

int evenDown(long value)
{
    return static_cast<int>(value - value % 2);
}

std::optional<filters::FrameSize> sizeText(const std::string &value)
{
    const char separator = value.find('x') != std::string::npos ? 'x' : ':';
    const std::vector<std::string> parts = text::split(value, separator);
    if (parts.size() != 2)
        return std::nullopt;
    const auto width = text::toCount(parts[0]);
    const auto height = text::toCount(parts[1]);
    if (!width || !height || evenDown(*width) == 0 || evenDown(*height) == 0)
        return std::nullopt;
    return filters::FrameSize{evenDown(*width), evenDown(*height)};
}

std::string pictureOf(const Part &part, int index, filters::FrameSize size)
{
    if (part.facts.hasVideo)
        return part.chain.mergeInputGraph(index, size) + ";";
    return "color=c=black:s=" + std::to_string(size.width) + "x" + std::to_string(size.height) +
           ":d=" + text::number(part.seconds) + "[v" + std::to_string(index) + "];";
}

std::string silenceOf(const Part &part, int index)
{
    return "anullsrc=r=44100:cl=stereo:d=" + text::number(part.seconds) + "[a" + std::to_string(index) + "];";
}

} // namespace

filters::FrameSize commonSize(const std::optional<std::string> &aspectValue, const std::vector<Part> &parts)
{
    if (aspectValue) {
        if (const auto size = sizeText(*aspectValue))
            return *size;
    }
    for (const Part &part : parts) {
        if (part.facts.hasVideo && evenDown(part.facts.width) > 0 && evenDown(part.facts.height) > 0)
            return {evenDown(part.facts.width), evenDown(part.facts.height)};
    }
    return {320, 240};
}

std::string graph(const std::vector<Part> &parts, filters::FrameSize size, bool audioOnly)
{
    std::string sources;
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string number = std::to_string(index);
        if (!audioOnly) {
            sources += pictureOf(parts[i], index, size);
            joined += "[v" + number + "]";
        }
        if (parts[i].facts.hasAudio) {
            joined += "[" + number + ":a:0]";
        } else {
            sources += silenceOf(parts[i], index);
            joined += "[a" + number + "]";
        }
    }
    const std::string count = std::to_string(parts.size());
    return sources + joined + "concat=n=" + count + (audioOnly ? ":v=0:a=1[a]" : ":v=1:a=1[v][a]");
}

} // namespace merge
