#pragma once
// The three ways the encoder runs. Each returns the exit code; where a signal
// ended ffmpeg, the same signal ends this process.
#include <string>
#include <vector>

namespace encoder {

// "-i PATH": the file described in ffmpeg's words, normalised, in one write.
int probe(const std::string &path);

// A job's argument list: translated, checked, converted by ffmpeg, and its
// output checked for what it should hold.
int convert(const std::vector<std::string> &arguments);

// "-si ...": all inputs joined into one output.
int merge(const std::vector<std::string> &arguments);

} // namespace encoder
