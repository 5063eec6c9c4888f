#pragma once
// What a conversion must have written. ffmpeg ends well also when it wrote
// no picture or no sound at all, for example when the part of its input it
// was given holds no picture it can decode, or when the input was cut short:
// such an output is a failure, not a finished job.
#include "childprocess.h"

#include <functional>
#include <optional>
#include <string>

namespace outputcheck {

struct Wanted {
    bool pictures = false; // the output takes pictures and the source has them
    bool sound = false;    // the source has sound in the part converted
};

// Why the output at 'path' falls short: it holds nothing at all, or less than
// is wanted, which is asked only of an output without picture or sound;
// nothing when it holds what it should.
std::optional<std::string> shortfall(const std::string &path, const std::function<Wanted()> &wanted,
                                     child::Clock::time_point deadline);

} // namespace outputcheck
