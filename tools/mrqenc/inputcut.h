#pragma once
// A trimmed input ("-ss" and "-t" before its "-i") is cut after decoding, the
// same way in every container: ffmpeg seeks the input only as far as
// mediaprobe finds the pictures (or, without pictures, the sound) whole from
// the trim's start on, decodes from there and drops what comes before the
// start. Where no such seek is found the input is read from its beginning.
#include "childprocess.h"
#include "arguments/parsedjob.h"

#include <optional>
#include <string>
#include <vector>

namespace cut {

struct Cut {
    long long seekMicroseconds = 0;      // the input's seek; 0: read from the beginning
    long long dropMicroseconds = 0;      // decoded after the seek, then dropped
    std::optional<long long> keepMicroseconds; // the trim's length; none: to the end
};

// The cut of a trimmed input; none for an input without a trim. 'pictures':
// whether the output holds pictures, which then must be whole from the start.
std::optional<Cut> of(const job::Input &input, bool pictures, child::Clock::time_point deadline);

// Where the cut starts in the input, in seconds; 0 without a cut.
double startSeconds(const std::optional<Cut> &cut);

// The input's own options without its trim, and with the cut's seek.
std::vector<std::string> inputOptions(const job::Input &input, const std::optional<Cut> &cut);
// A plain job's output options that drop and keep what the cut says.
std::vector<std::string> outputOptions(const Cut &cut);
// The same for one input of a filter graph, its picture and its sound.
std::string pictureFilter(const Cut &cut);
std::string soundFilter(const Cut &cut);

} // namespace cut
