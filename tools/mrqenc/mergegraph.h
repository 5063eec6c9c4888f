#pragma once
// The one filter graph of a merge: every input brought to one picture (size,
// pixel shape, frame rate) and joined by the concat filter into [v] and [a].
// Each picture keeps the proportions it is shown in, on black bars where they
// differ from the common frame's.
#include "filterchain.h"
#include "inputcut.h"
#include "mediafacts.h"

#include <optional>
#include <string>
#include <vector>

namespace merge {

struct Part {
    filters::Chain chain;  // the input's own picture filters
    media::Facts facts;    // what the input holds
    double seconds = 0;    // how long it lasts after its trim
    std::optional<cut::Cut> cut; // its trim, cut after decoding
};

// Width over height as a fraction.
struct Ratio {
    long long numerator = 1;
    long long denominator = 1;
};

// The picture every part is brought to before the join.
struct Picture {
    device::FrameSize size;
    std::optional<Ratio> shown; // the frame's display aspect; none: square pixels at any size
    std::string frameRate;      // "N/D" or a number
};

// Size: the size the inputs' chains scale to (the group's size), else the
// first input picture's size, rounded down to even. Frame rate: the output's
// "-r" value when usable, else the first input picture's rate. Display aspect:
// that of the first input picture (after its crop), unless 'videoEncoder'
// cannot carry the pixel shape it takes at that size; the pixels are square then.
Picture commonPicture(const std::optional<std::string> &frameRateOption, const std::vector<Part> &parts,
                      const std::string &videoEncoder);

// "N/D": the pixel shape that shows the picture's frame at its display aspect.
std::string sampleAspect(const Picture &picture);

// Each input is cut to its trim; inputs without sound get silence and,
// unless audioOnly, inputs without a picture get black, each for that input's
// length. The pictures are brought to the common frame rate, so that inputs
// of different rates join into one steady stream: after the join, or, where a
// part is trimmed, each after its cut.
std::string graph(const std::vector<Part> &parts, const Picture &picture, bool audioOnly);

} // namespace merge
