/*
 * Turns the converter's comma-separated picture chain into a Chain and writes that Chain back out
 * as ffmpeg filter-graph text. translate first splits off a leading "movie=...overlay" watermark,
 * then sorts each filter: eq2 becomes colour filters, scale is rounded to even with its position
 * remembered, crop's size is recorded, and anything else is kept in order. simpleGraph and
 * mergeInputGraph both put the colour filters before the overlay and the other filters after it.
 * scaleTo rewrites or appends the scale and keeps outputSize in step with it.
 */
#include "filterchain.h"

#include "devices/colourmapping.h"
#include "devices/textutil.h"

#include <regex>
#include <sys/stat.h>

namespace filters {
namespace {

const std::string overlayJoint = "[logo];[in][logo]overlay=";
// The picture's own pixel shape, square when it states none ("sar" is 1 then).
const std::string squareWhenUnstated = "setsar=sar=sar:max=1000";

// True only when stat succeeds and the path is a regular file, so a missing path or a folder both
// count as absent.
bool isRegularFile(const std::string &path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<device::FrameSize> cropFilterSize(const std::string &filter)
{
    // substr(5) skips "crop="; "crop=640:480:10:0" gives 640x480, and an unreadable width or
    // height gives none.
    const std::vector<std::string> values = text::split(filter.substr(5), ':');
    const auto width = text::toCount(values[0]);
    const auto height = values.size() > 1 ? text::toCount(values[1]) : std::nullopt;
    if (!width || !height)
        return std::nullopt;
    return device::FrameSize{static_cast<int>(*width), static_cast<int>(*height)};
}

// Splits "movie=P[logo];[in][logo]overlay=X:Y,rest" into the watermark and the rest.
bool takeWatermark(const std::string &chain, Chain &result, std::string &rest)
{
    // Only whole-number offsets match, so any other overlay position makes translate report the
    // watermark as unreadable; group 5 is everything after the first comma following the offsets.
    static const std::regex watermark(R"(^movie=(.*)\[logo\];\[in\]\[logo\]overlay=(-?\d+):(-?\d+)(,(.*))?$)");
    std::smatch parts;
    if (!std::regex_match(chain, parts, watermark))
        return false;
    result.watermark = Watermark{parts.str(1), parts.str(2), parts.str(3)};
    rest = parts.str(5);
    return true;
}

void addFilter(Translation &translation, const std::string &filter)
{
    Chain &chain = translation.chain;
    if (text::startsWith(filter, "mp=eq2=")) {
        const auto colour = colourFilters(filter);
        if (!colour)
            translation.warnings.push_back("unreadable colour filter dropped");
        else
            chain.colour.insert(chain.colour.end(), colour->begin(), colour->end());
    } else if (text::startsWith(filter, "scale=")) {
        // "scale=0:0" yields nothing and is dropped with no index set; with several scales the
        // index and size follow the last one.
        if (const auto scale = evenScale(filter, &chain.outputSize)) {
            chain.scaleIndex = chain.filters.size();
            chain.filters.push_back(*scale);
        }
    } else if (text::startsWith(filter, "crop=")) {
        if (const auto size = cropFilterSize(filter)) {
            chain.outputSize = size;
            chain.cropSize = size;
        }
        // The crop is kept even when its size could not be read; outputSize then keeps its earlier
        // value.
        chain.filters.push_back(filter);
    } else if (!filter.empty()) {
        chain.filters.push_back(filter);
    }
}

std::string overlayPart(const Watermark &watermark, const std::string &logoLabel, const std::string &pictureLabel)
{
    // Watermark {"logo.png","10","20"} with "[logo1]" over "[in]" gives
    // "movie=logo.png[logo1];[in][logo1]overlay=10:20".
    return "movie=" + watermark.imagePath + logoLabel + ";" + pictureLabel + logoLabel + "overlay=" + watermark.x + ":" +
           watermark.y;
}

// "val*(gain)+maxval*(share)+0.5": the plane's mapping in the picture's own
// bit depth, maxval being its largest legal level; ffmpeg keeps the rounded
// level within the plane's range.
std::string levelTerm(const colour::PlaneMapping &mapping)
{
    return "val*(" + text::number(mapping.gain) + ")+maxval*(" + text::number(mapping.share) + ")+0.5";
}

// The colour adjustment as the edit dialog's preview shows it: a lookup
// table per plane.
std::string colourTable(const colour::Adjustment &adjustment)
{
    // U and V share one mapping, so saturation scales both chroma planes alike.
    const std::string chroma = levelTerm(colour::chromaMapping(adjustment));
    return "lutyuv=y=" + levelTerm(colour::lumaMapping(adjustment)) + ":u=" + chroma + ":v=" + chroma;
}

} // namespace

std::string Chain::watermarkOver(const std::string &picture, const std::string &number) const
{
    // Dereferences the watermark, so callers use this only when one is set.
    if (colour.empty())
        return overlayPart(*watermark, "[logo" + number + "]", picture);
    const std::string coloured = "[pic" + number + "]";
    // For picture "[in]" and number "2":
    // "[in]<colour>[pic2];movie=...[logo2];[pic2][logo2]overlay=X:Y", so colour touches the
    // picture and not the logo.
    return picture + text::join(colour, ",") + coloured + ";" + overlayPart(*watermark, "[logo" + number + "]", coloured);
}

void Chain::scaleTo(device::FrameSize size)
{
    const std::string scale = "scale=" + std::to_string(size.width) + ":" + std::to_string(size.height);
    // Replacing in place keeps the scale at its old position relative to crops.
    if (scaleIndex) {
        filters[*scaleIndex] = scale;
    } else {
        scaleIndex = filters.size();
        filters.push_back(scale);
    }
    outputSize = size;
}

std::string Chain::simpleGraph(const std::string &first) const
{
    // With a watermark the graph has several chains: the first filters get one of their own.
    const bool firstOwnChain = watermark && !first.empty();
    // With a watermark the colour filters travel inside watermarkOver; without one they open the
    // chain.
    std::vector<std::string> parts =
        watermark ? std::vector<std::string>{watermarkOver(firstOwnChain ? "[first]" : "[in]", "")} : colour;
    if (!first.empty() && !watermark)
        parts.insert(parts.begin(), first);
    std::vector<std::string> rest = filters;
    // setsar goes just before the scale in a copy, so scaleIndex still points at the scale in
    // filters.
    if (scaleIndex)
        rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(*scaleIndex), squareWhenUnstated);
    parts.insert(parts.end(), rest.begin(), rest.end());
    const std::string graph = text::join(parts, ",");
    // With a watermark and first "F", the result is "[in]F[first];" followed by the overlay graph
    // reading "[first]".
    return firstOwnChain ? "[in]" + first + "[first];" + graph : graph;
}

std::string Chain::mergeInputGraph(const std::string &picture, int index, const std::string &fit,
                                   const std::string &tail) const
{
    const std::string number = std::to_string(index);
    std::vector<std::string> rest = filters;
    if (scaleIndex)
        rest[*scaleIndex] = fit;
    else
        rest.push_back(fit);
    rest.push_back(tail);
    std::vector<std::string> parts = watermark ? std::vector<std::string>{watermarkOver(picture, number)} : colour;
    parts.insert(parts.end(), rest.begin(), rest.end());
    // With a watermark the picture label already sits inside watermarkOver's text.
    const std::string head = watermark ? "" : picture;
    return head + text::join(parts, ",") + "[v" + number + "]";
}

Translation translate(const std::string &chain)
{
    Translation translation;
    std::string rest = chain;
    // Only chains starting with "movie=" are tried as watermarks; on failure the chain stays
    // empty.
    if (text::startsWith(chain, "movie=") && !takeWatermark(chain, translation.chain, rest)) {
        translation.failure = "unreadable watermark filter";
        return translation;
    }
    for (const std::string &filter : text::split(rest, ','))
        addFilter(translation, text::trimmed(filter));
    return translation;
}

std::optional<std::vector<std::string>> colourFilters(const std::string &eq2Filter)
{
    const std::string prefix = "mp=eq2=";
    if (!text::startsWith(eq2Filter, prefix))
        return std::nullopt;
    const std::vector<std::string> values = text::split(eq2Filter.substr(prefix.size()), ':');
    if (values.size() != 4)
        return std::nullopt;
    double gamma = 0;
    colour::Adjustment adjustment;
    // Values are read in G:C:B:S order, and any unreadable value makes the whole filter
    // unreadable.
    for (auto [value, target] : {std::pair{0, &gamma}, {1, &adjustment.contrast}, {2, &adjustment.brightness},
                                 {3, &adjustment.saturation}}) {
        const auto read = text::toNumber(values[static_cast<size_t>(value)]);
        if (!read)
            return std::nullopt;
        *target = *read;
    }
    std::vector<std::string> result;
    // "mp=eq2=1:1:0:1" gives an empty list, not none, so addFilter adds nothing and raises no
    // warning.
    if (gamma != 1)
        result.push_back("eq=gamma=" + text::number(gamma));
    if (adjustment.contrast != 1 || adjustment.brightness != 0 || adjustment.saturation != 1)
        result.push_back(colourTable(adjustment));
    return result;
}

std::optional<std::string> evenScale(const std::string &scaleFilter, std::optional<device::FrameSize> *size)
{
    const std::vector<std::string> values = text::split(scaleFilter.substr(6), ':');
    // A scale that is not two plain counts is returned unchanged and leaves the size alone.
    if (values.size() != 2)
        return scaleFilter;
    const auto width = text::toCount(values[0]);
    const auto height = text::toCount(values[1]);
    if (!width || !height)
        return scaleFilter;
    if (*width == 0 && *height == 0)
        return std::nullopt;
    // 641:481 becomes 640:480; 1:480 becomes 0:480, and then the size is not recorded.
    const long evenWidth = *width - *width % 2;
    const long evenHeight = *height - *height % 2;
    if (evenWidth > 0 && evenHeight > 0)
        *size = device::FrameSize{static_cast<int>(evenWidth), static_cast<int>(evenHeight)};
    return "scale=" + std::to_string(evenWidth) + ":" + std::to_string(evenHeight);
}

bool isGraphSafePath(const std::string &path)
{
    // A path with leading or trailing spaces is refused as well as an empty one.
    if (path.empty() || path != text::trimmed(path))
        return false;
    for (const char c : path) {
        if (static_cast<unsigned char>(c) < 0x20 || std::string("\\'[],;:=%").find(c) != std::string::npos)
            return false;
    }
    return true;
}

std::string resolveWatermarkImage(const std::string &path)
{
    if (isRegularFile(path))
        return path;
    // The fallback is relative to the working folder and keeps only the base name.
    const std::string fallback = "tmp/" + text::baseName(path);
    return isRegularFile(fallback) ? fallback : std::string();
}

} // namespace filters
