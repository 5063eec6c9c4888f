#pragma once
// The converter's picture chain ("movie=...overlay", crop, scale, mp=eq2) in
// the form ffmpeg 5.1 accepts. The colour values act on the picture before
// the watermark is laid over it, as the edit dialog previews them: the
// watermark keeps its own colours.
#include "devices/framesize.h"

#include <optional>
#include <string>
#include <vector>

namespace filters {

struct Watermark {
    std::string imagePath;
    std::string x;
    std::string y;
};

struct Chain {
    std::optional<Watermark> watermark;
    std::vector<std::string> colour;      // acts on the picture first, before the overlay
    std::vector<std::string> filters;     // what follows the overlay, in order
    std::optional<size_t> scaleIndex;     // where in filters the scale stands
    std::optional<device::FrameSize> outputSize;  // of the last crop or scale
    std::optional<device::FrameSize> cropSize;    // of the last crop

    bool empty() const { return !watermark && colour.empty() && filters.empty(); }
    // The picture leaves the chain at 'size': its scale becomes one to it, or one is added.
    void scaleTo(device::FrameSize size);
    // One filter graph for -vf, the picture arriving as [in] and going through
    // 'first' (the cut's filters, say) before anything else. A picture that
    // states no pixel shape is taken as one of square pixels before its scale.
    std::string simpleGraph(const std::string &first = std::string()) const;
    // The same filters for input number index of a merge, its scale replaced
    // by 'fit' (or 'fit' added), followed by 'tail' and labelled [v<index>];
    // the picture comes from the pad labelled 'picture'.
    std::string mergeInputGraph(const std::string &picture, int index, const std::string &fit,
                                const std::string &tail) const;

private:
    // The watermark over the picture labelled 'picture', coloured first; what
    // follows it in the chain comes after a ",". 'number' keeps labels apart.
    std::string watermarkOver(const std::string &picture, const std::string &number) const;
};

struct Translation {
    Chain chain;
    std::vector<std::string> warnings;
    std::optional<std::string> failure;
};

// Reads the chain the converter wrote; nothing here looks at the disk.
Translation translate(const std::string &chain);

// "mp=eq2=G:C:B:S" as the edit dialog's preview shows it: a lookup table of
// contrast, brightness and saturation (after an eq filter for a gamma other
// than 1); nothing for the neutral values. Empty optional when the text is not eq2.
std::optional<std::vector<std::string>> colourFilters(const std::string &eq2Filter);

// "scale=W:H" with odd sizes rounded down to even; nothing for "scale=0:0".
std::optional<std::string> evenScale(const std::string &scaleFilter, std::optional<device::FrameSize> *size);

// A path is written into a graph only when it holds none of the graph's special characters.
bool isGraphSafePath(const std::string &path);

// The watermark image as it exists: the path given, else tmp/<its name> in the
// working folder. Empty when neither exists.
std::string resolveWatermarkImage(const std::string &path);

} // namespace filters
