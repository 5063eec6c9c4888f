#pragma once
// Running ffmpeg and ffprobe: as a child whose output is collected, or in
// place of this process.
#include <chrono>
#include <string>
#include <vector>

namespace child {

using Clock = std::chrono::steady_clock;

enum class Channel { StandardOutput, StandardError };

// Runs argv[0] (a full path) with no standard input and collects one of its
// output channels; the other goes to /dev/null. The child is killed when the
// deadline passes and when this process dies first. Returns what was read.
std::string runAndCollect(const std::vector<std::string> &argv, Channel channel, Clock::time_point deadline);

// Replaces this process by argv[0]; returns only when that fails.
void replaceProcess(const std::vector<std::string> &argv);

// Writes the whole text to standard error in one write call where the system allows.
void writeError(const std::string &text);

} // namespace child
