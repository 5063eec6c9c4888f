#pragma once
// The three ways the encoder runs. Each returns the exit code, or does not
// return at all when ffmpeg has taken the process over.
#include <string>
#include <vector>

namespace encoder {

// "-i PATH": the file described in ffmpeg's words, normalised, in one write.
int probe(const std::string &path);

// A job's argument list: translated, checked, then ffmpeg in our place.
int convert(const std::vector<std::string> &arguments);

// "-si ...": all inputs joined into one output.
int merge(const std::vector<std::string> &arguments);

} // namespace encoder
