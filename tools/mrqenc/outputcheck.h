#pragma once
// What a conversion must have written. ffmpeg ends well also when it wrote
// no picture or no sound at all, for example when the part of its input it
// was given holds no picture it can decode, or when the input was cut short:
// such an output is a failure, not a finished job. What the output holds is
// taken from ffmpeg's own account of what it wrote; mediaprobe is asked only
// where that account leaves it open and it matters, or where the output is
// so short that a player may not tell what it holds: a bare AAC, MPEG audio
// or AC-3 stream is told by several of its frames in a row, and one of a
// frame or two written in full reads as no media at all.
#include "childprocess.h"
#include "finalaccount.h"

#include <functional>
#include <optional>
#include <string>

namespace outputcheck {

enum class Kind { Pictures, Sound };

// Whether the output must hold the kind: it takes it and its source has it
// in the part converted. None when that cannot be told.
using Wants = std::function<std::optional<bool>(Kind)>;

struct Finding {
    enum class Verdict { Holds, FallsShort, NotChecked };
    Verdict verdict = Verdict::Holds;
    std::string why; // what it lacks, or why it could not be checked
};

// Below this length the output is read to tell what it holds, whatever ffmpeg's account says.
constexpr double shortestTrustedSeconds = 0.25;

// Whether the output at 'path' holds what it should, given ffmpeg's account
// of the run when there was one and how long the output lasts by ffmpeg's
// last report, when it told one.
Finding check(const std::string &path, const std::optional<account::Written> &told,
              const std::optional<double> &seconds, const Wants &wants, child::Budget &budget);

} // namespace outputcheck
