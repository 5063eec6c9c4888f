#pragma once
// The argument list the converter hands to the encoder, read into inputs and
// output options, and the output options translated for ffmpeg 5.1.
#include <optional>
#include <string>
#include <vector>

namespace job {

struct Option {
    std::string key;
    std::optional<std::string> value;
};

struct Input {
    std::vector<Option> options; // what stands before its -i: -ss, -t
    std::string path;
    std::optional<std::string> chain; // its -vf
};

struct Job {
    bool merge = false; // "-si": one output from all inputs
    std::vector<Input> inputs;
    std::vector<Option> outputOptions;
    std::string outputPath; // always the last argument
};

// Reads the list (without the program name). Unknown options and their
// values are kept as they stand, each as an option without value. A "-ss" of
// 0 seconds is left out: it asks for no seek.
Job parse(const std::vector<std::string> &arguments);

// The value of the first output option with this key, if it has one.
std::optional<std::string> outputValue(const Job &job, const std::string &key);
bool hasOutputOption(const Job &job, const std::string &key);

// Input seconds of an input after its -ss and -t, given the file's length.
double trimmedSeconds(const Input &input, double fileSeconds);

struct OutputTranslation {
    std::vector<std::string> arguments;
    std::vector<std::string> warnings;
    std::optional<std::string> failure;
};

// The output options for ffmpeg: bitrates as "<n>k", unusable values dropped
// with a warning, codecs that Debian's ffmpeg lacks replaced or refused.
OutputTranslation translateOutputOptions(const Job &job);

// "800K", "800 kb/s", "1.5M", "800" as kilobits ("800k", "1500k"); nothing for other text.
std::optional<std::string> kilobitsText(const std::string &bitrate);
// A frame rate as a number or N/D in (0, 240].
bool isUsableFrameRate(const std::string &rate);
// A rate written rounded, as the NTSC rates are named ("23.976", "29.97",
// "59.94"), as the fraction it stands for ("24000/1001", ...); any other rate
// as given.
std::string exactFrameRate(const std::string &rate);

} // namespace job
