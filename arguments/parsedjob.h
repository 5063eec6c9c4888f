#pragma once
// A job's argument list (see grammar.h) as the encoder reads it: its inputs, each
// with the options before its "-i", and the output options.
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

} // namespace job
