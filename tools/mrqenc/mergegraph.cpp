#include "mergegraph.h"

#include "outputoptions.h"
#include "devices/pictureshape.h"
#include "devices/textutil.h"

#include <algorithm>
#include <cmath>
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

double valueOf(Ratio ratio)
{
    return static_cast<double>(ratio.numerator) / static_cast<double>(ratio.denominator);
}

// The display aspect of a part's picture after its crop; none when unknown.
std::optional<Ratio> shownAspect(const Part &part)
{
    const device::FrameSize shown =
        part.chain.cropSize.value_or(device::FrameSize{part.facts.width, part.facts.height});
    if (shown.width <= 0 || shown.height <= 0)
        return std::nullopt;
    const auto [pixelWidth, pixelHeight] = pixelShape(part.facts.sampleAspect);
    return Ratio{shown.width * pixelWidth, shown.height * pixelHeight};
}

Ratio frameAspect(const Picture &picture)
{
    return picture.shown.value_or(Ratio{picture.size.width, picture.size.height});
}

std::string pixelShapeFilter(const Picture &picture)
{
    return "setsar=sar=" + sampleAspect(picture) + ":max=1000";
}

int evenRounded(double side)
{
    return std::max(2, static_cast<int>(std::lround(side / 2)) * 2);
}

// The scale that brings a part's picture into the common frame in its own
// proportions: filling the frame when they are the frame's, else inside it,
// centred on black bars.
std::string fitIntoFrame(const Part &part, const Picture &picture)
{
    const device::FrameSize frame = picture.size;
    const std::string fill = "scale=" + std::to_string(frame.width) + ":" + std::to_string(frame.height);
    const std::optional<Ratio> own = shownAspect(part);
    if (!own)
        return fill;
    const double stretch = valueOf(*own) / valueOf(frameAspect(picture));
    if (std::abs(stretch - 1) < 0.005)
        return fill;
    const device::FrameSize inside = stretch > 1 ? device::FrameSize{frame.width, evenRounded(frame.height / stretch)}
                                                 : device::FrameSize{evenRounded(frame.width * stretch), frame.height};
    return "scale=" + std::to_string(inside.width) + ":" + std::to_string(inside.height) + ",pad=" +
           std::to_string(frame.width) + ":" + std::to_string(frame.height) + ":" +
           std::to_string((frame.width - inside.width) / 2) + ":" + std::to_string((frame.height - inside.height) / 2);
}

// The first picture's display aspect, when the encoder can carry the pixel
// shape it takes in a frame of 'size'.
std::optional<Ratio> commonShownAspect(const Part *first, device::FrameSize size, const std::string &videoEncoder)
{
    const std::optional<Ratio> shown = first ? shownAspect(*first) : std::nullopt;
    if (!shown)
        return std::nullopt;
    const double aspect = valueOf(*shown);
    if (!device::carriesPictureShape(videoEncoder, aspect, aspect * size.height / size.width))
        return std::nullopt;
    return shown;
}

// The pad a part's sound comes from: the input's own, or, when the part is
// trimmed, a pad of its own that the sound reaches cut, through a chain added
// to 'sources'.
std::string soundPad(const Part &part, int index, std::string &sources)
{
    const std::string number = std::to_string(index);
    const std::string stream = "[" + number + ":a:0]";
    if (!part.cut)
        return stream;
    sources += stream + cut::soundFilter(*part.cut) + "[cuta" + number + "];";
    return "[cuta" + number + "]";
}

// The pad a part's picture comes from: the input's own where the joined
// picture is brought to the common frame rate; else one of its own, the
// picture cut to the part's trim (where it has one) and brought to that rate,
// through a chain added to 'sources'.
std::string picturePad(const Part &part, int index, const Picture &picture, bool pacedParts, std::string &sources)
{
    const std::string number = std::to_string(index);
    if (!pacedParts)
        return "[" + number + ":V:0]";
    const std::string filters = part.cut ? cut::pacedPictureFilter(*part.cut, picture.frameRate)
                                         : cut::pacingFilter(picture.frameRate);
    sources += "[" + number + ":V:0]" + filters + "[paced" + number + "];";
    return "[paced" + number + "]";
}

// Adds the chain of a part's picture, labelled [v<index>], to 'sources'.
void addPicture(const Part &part, int index, const Picture &picture, bool pacedParts, std::string &sources)
{
    const std::string number = std::to_string(index);
    if (part.facts.hasVideo) {
        const std::string pad = picturePad(part, index, picture, pacedParts, sources);
        sources += part.chain.mergeInputGraph(pad, index, fitIntoFrame(part, picture), pixelShapeFilter(picture)) + ";";
        return;
    }
    sources += "color=c=black:s=" + std::to_string(picture.size.width) + "x" + std::to_string(picture.size.height) +
               ":r=" + picture.frameRate + ":d=" + text::number(part.seconds) + "," + pixelShapeFilter(picture) +
               "[v" + number + "];";
}

std::string silenceOf(const Part &part, int index)
{
    return "anullsrc=r=44100:cl=stereo:d=" + text::number(part.seconds) + "[a" + std::to_string(index) + "];";
}

} // namespace

Picture commonPicture(const std::optional<std::string> &frameRateOption, const std::vector<Part> &parts,
                      const std::string &videoEncoder)
{
    const Part *first = firstPicture(parts);
    Picture picture;
    picture.size = commonSize(parts, first);
    picture.shown = commonShownAspect(first, picture.size, videoEncoder);
    picture.frameRate = commonFrameRate(frameRateOption, first);
    return picture;
}

std::string sampleAspect(const Picture &picture)
{
    const Ratio shown = frameAspect(picture);
    long long numerator = shown.numerator * picture.size.height;
    long long denominator = shown.denominator * picture.size.width;
    const long long divisor = std::gcd(numerator, denominator);
    if (divisor == 0)
        return "1/1";
    return std::to_string(numerator / divisor) + "/" + std::to_string(denominator / divisor);
}

std::string graph(const std::vector<Part> &parts, const Picture &picture, bool audioOnly)
{
    // A trimmed part's picture is brought to the common rate before the
    // join: a rate filter after it would repeat the trim's last picture (see
    // cut::pacedPictureFilter).
    const bool pacedParts = std::any_of(parts.begin(), parts.end(), [](const Part &part) { return part.cut; });
    std::string sources;
    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) {
        const int index = static_cast<int>(i);
        const std::string number = std::to_string(index);
        if (!audioOnly) {
            addPicture(parts[i], index, picture, pacedParts, sources);
            joined += "[v" + number + "]";
        }
        if (parts[i].facts.hasAudio) {
            joined += soundPad(parts[i], index, sources);
        } else {
            sources += silenceOf(parts[i], index);
            joined += "[a" + number + "]";
        }
    }
    const std::string count = std::to_string(parts.size());
    if (audioOnly)
        return sources + joined + "concat=n=" + count + ":v=0:a=1[a]";
    if (pacedParts)
        return sources + joined + "concat=n=" + count + ":v=1:a=1[v][a]";
    return sources + joined + "concat=n=" + count + ":v=1:a=1[joined][a];[joined]fps=" + picture.frameRate + "[v]";
}

} // namespace merge
