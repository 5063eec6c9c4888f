#pragma once
// The one filter graph of a merge: every input brought to a common picture
// size and joined by the concat filter into [v] and [a].
#include "filterchain.h"
#include "mediafacts.h"

#include <optional>
#include <string>
#include <vector>

namespace merge {

struct Part {
    filters::Chain chain;  // the input's own picture filters
    media::Facts facts;    // what the input holds
    double seconds = 0;    // how long it lasts after its trim
};

// The group's size, given as the output's "-aspect W:H" value; without one,
// the first input picture's size. Odd sizes are rounded down to even.
filters::FrameSize commonSize(const std::optional<std::string> &aspectValue, const std::vector<Part> &parts);

// Inputs without sound get silence and, unless audioOnly, inputs without a
// picture get black, each for that input's length.
std::string graph(const std::vector<Part> &parts, filters::FrameSize size, bool audioOnly);

} // namespace merge
