#pragma once
// Running ffmpeg, ffprobe and mediaprobe as children of this process.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace child {

using Clock = std::chrono::steady_clock;

enum class Channel { StandardOutput, StandardError };

// Runs argv[0] (a full path) with no standard input and collects one of its
// output channels; the other goes to /dev/null. The child is killed when the
// deadline passes and when this process dies first. Returns what was read.
std::string runAndCollect(const std::vector<std::string> &argv, Channel channel, Clock::time_point deadline);

// Runs argv[0] (a full path) with no standard input; what it writes to standard
// output is handed to 'onOutput' and what it writes to standard error to
// 'onError', chunk by chunk as it comes. When 'onOutput' returns false the
// child is killed. The child is killed when this process dies first.
// Returns its wait status as waitpid() gives it, -1 when it could not be started.
int runStreaming(const std::vector<std::string> &argv, const std::function<bool(const char *, size_t)> &onOutput,
                 const std::function<void(const char *, size_t)> &onError);

// The full path of the program 'name' in the folder this program runs from.
std::string besideThisProgram(const std::string &name);

// Runs argv[0] (a full path) with no standard input and this process's own
// output channels, and waits for it. The child is killed when this process
// dies first. Returns its wait status as waitpid() gives it, -1 when it could
// not be started.
int run(const std::vector<std::string> &argv);

// A child's end as this process's own: its exit code, or, when a signal
// ended it, the same signal, which ends this process; 1 when it did not run.
int endAsChildEnded(int waitStatus);

// Writes the whole text to standard error in one write call where the system allows.
void writeError(const std::string &text);

} // namespace child
