#pragma once
// Turns ffmpeg's description of an input into the few lines the converter
// reads: the Input line, the Duration line, and one line per video and audio
// stream, each in a fixed, comma-safe form.
#include <optional>
#include <string>
#include <vector>

namespace probe {

// What the description alone cannot tell and has to be measured.
struct MeasuredFacts {
    std::optional<double> durationSeconds; // for inputs whose duration is N/A
    long long fileBytes = 0;               // for inputs whose bitrate is N/A
};

// True when ffmpeg could not give the duration (raw streams).
bool durationIsMissing(const std::string &ffmpegText);

// True when ffmpeg recognised the input (a line begins with "Input #").
bool describesInput(const std::string &ffmpegText);

// The path as echoed: every ':' and control character becomes '_'.
std::string echoedName(const std::string &path);

// shownPath is the name ffmpeg was given (it echoes it), path the file's own.
// Text without an "Input #" line (a failure) comes back unchanged but for the name.
std::string normalise(const std::string &ffmpegText, const std::string &shownPath, const std::string &path,
                      const MeasuredFacts &facts);

// One "Stream ... Video: ..." line rebuilt as
// "codec, pixfmt, WxH [SAR x:y DAR x:y], R tbr, N tbn". The size and aspects
// are those of the picture as it is shown: a quarter turn (rotationDegrees
// 90 or 270, either way) swaps width and height.
std::string normaliseVideoLine(const std::string &line, double rotationDegrees = 0);

// The turn a picture is shown with, from a stream's display matrix or its
// "rotate" flag, in the lines that follow its "Stream" line.
double shownRotation(const std::vector<std::string> &linesAfterStream);

// True for 90 and 270 degrees, either way.
bool isQuarterTurn(double rotationDegrees);

} // namespace probe
