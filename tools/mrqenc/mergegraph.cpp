#include "mergegraph.h"

#include "outputoptions.h"
#include "devices/textutil.h"

#include <numeric>

namespace merge {
namespace {

const char *const fallbackFrameRate = "25";

int evenDown(long value)
{
    return static_cast<int>(value - value % 2);
}

std::optional<device::FrameSize> evenSize(long width, long height)
{
    if (evenDown(width) <= 0 || evenDown(height) <= 0)
        return std::nullopt;
    return device::FrameSize{evenDown(width), evenDown(height)};
}

const Part *firstPicture(const std::vector<Part> &parts)
{
    for (const Part &part : parts) {
        if (part.facts.hasVideo && part.facts.width > 0 && part.facts.height > 0)
            return &part;
    }
    return nullptr;
}

device::FrameSize commonSize(const std::vector<Part> &parts, const Part *first)
{
    for (const Part &part : parts) {
        if (part.chain.scaleIndex && part.chain.outputSize) {
            if (const auto size = evenSize(part.chain.outputSize->width, part.chain.outputSize->height))
                return *size;
        }
    }
    if (first) {
        if (const auto size = evenSize(first->facts.width, first->facts.height))
            return *size;
    }
    return {320, 240};
}

std::string commonFrameRate(const std::optional<std::string> &frameRateOption, const Part *first)
{
    if (frameRateOption && job::isUsableFrameRate(*frameRateOption))
        return job::exactFrameRate(*frameRateOption);
    if (first && job::isUsableFrameRate(first->facts.frameRate))
        return first->facts.frameRate;
    return fallbackFrameRate;
}

// ffprobe's "N:D"; square pixels when unknown.
std::pair<long long, long long> pixelShape(const std::string &sampleAspect)
{
    const std::vector<std::string> sides = text::split(sampleAspect, ':');
    const auto numerator = sides.size() == 2 ? text::toCount(sides[0]) : std::nullopt;
    const auto denominator = sides.size() == 2 ? text::toCount(sides[1]) : std::nullopt;
    if (!numerator || !denominator || *numerator == 0 || *denominator == 0)
        return {1, 1};
    return {*numerator, *denominator};
}

// The pixel shape that shows the first picture, after its crop, at its own
// display aspect once it is scaled to 'size'.
std::string commonSampleAspect(const Part *first, device::FrameSize size)
{
    if (!first)
        return "1/1";
    const device::FrameSize shown = first->chain.cropSize.value_or(device::FrameSize{first->facts.width, first->facts.height});
    if (shown.width <= 0 || shown.height <= 0)
        return "1/1";
    const auto [pixelWidth, pixelHeight] = pixelShape(first->facts.sampleAspect);
    long long numerator = static_cast<long long>(shown.width) * pixelWidth * size.height;
    long long denominator = static_cast<long long>(shown.height) * pixelHeight * size.width;
    const long long divisor = std::gcd(numerator, denominator);
    numerator /= divisor;
    denominator /= divisor;
    return std::to_string(numerator) + "/" + std::to_string(denominator);
}

std::string pixelShapeFilter(const Picture &picture)
{
    return "setsar=sar=" + picture.sampleAspect + ":max=1000";
}

std::string pictureOf(const Part &part, int index, const Picture &picture)
{
    const std::string label = "[v" + std::to_string(index) + "];";
    if (part.facts.hasVideo)
        return part.chain.mergeInputGraph(index, picture.size, pixelShapeFilter(picture)) + ";";
    return "color=c=black:s=" + std::to_string(picture.size.width) + "x" + std::to_string(picture.size.height) +
           ":r=" + picture.frameRate + ":d=" + text::number(part.seconds) + "," + pixelShapeFilter(picture) + label;
}

std::string silenceOf(const Part &part, int index)
{
    return "anullsrc=r=44100:cl=stereo:d=" + text::number(part.seconds) + "[a" + std::to_string(index) + "];";
}

} // namespace

Picture commonPicture(const std::optional<std::string> &frameRateOption, const std::vector<Part> &parts)
{
    const Part *first = firstPicture(parts);
    Picture picture;
    picture.size = commonSize(parts, first);
    picture.sampleAspect = commonSampleAspect(first, picture.size);
    picture.frameRate = commonFrameRate(frameRateOption, first);
    return picture;
}

std::string graph(const std::vector<Part> &parts, const Picture &picture, bool audioOnly)
{
    std::string sources;
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string number = std::to_string(index);
        if (!audioOnly) {
            sources += pictureOf(parts[i], index, picture);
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
    if (audioOnly)
        return sources + joined + "concat=n=" + count + ":v=0:a=1[a]";
    return sources + joined + "concat=n=" + count + ":v=1:a=1[joined][a];[joined]fps=" + picture.frameRate + "[v]";
}

} // namespace merge
