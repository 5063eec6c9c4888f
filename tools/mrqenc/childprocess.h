#pragma once
// Running ffmpeg, ffprobe and mediaprobe as children of this process.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace child {

using Clock = std::chrono::steady_clock;

// How long the steps it is handed to may run together, counted only while
// this process runs: a conversion that is paused (stopped with its children)
// does not use its limits up meanwhile. A wait that a continue interrupts
// counts for nothing.
class Budget {
public:
    explicit Budget(std::chrono::milliseconds allowed);
    // What is left of the budget, in milliseconds; 0 once it is spent.
    int millisecondsLeft();

private:
    std::chrono::microseconds left;
    Clock::time_point counted;
    unsigned continuesCounted;
};

enum class Channel { StandardOutput, StandardError };

struct Collected {
    std::string text; // what the channel brought
    bool answered = false; // the child ran and ended by itself with exit code 0
};

// Runs argv[0] (a full path) with no standard input and collects one of its
// output channels; the other goes to /dev/null. The child is killed when the
// budget is spent and when this process dies first.
Collected runAndCollect(const std::vector<std::string> &argv, Channel channel, Budget &budget);

// Runs argv[0] (a full path) with no standard input; what it writes to standard
// output is handed to 'onOutput' and what it writes to standard error to
// 'onError', chunk by chunk as it comes, and an empty chunk at each channel's
// end. When 'onOutput' returns false the child is killed. The child is killed
// when this process dies first.
// Returns its wait status as waitpid() gives it, -1 when it could not be started.
int runStreaming(const std::vector<std::string> &argv, const std::function<bool(const char *, size_t)> &onOutput,
                 const std::function<void(const char *, size_t)> &onError);

// The full path of the program 'name' in the folder this program runs from.
std::string besideThisProgram(const std::string &name);

// Runs argv[0] (a full path) with no standard input and this process's own
// standard output, and waits for it. What it writes to standard error is
// handed to 'onError' as it comes, and an empty chunk at its end. The child
// is killed when this process dies first. Returns its wait status as
// waitpid() gives it, -1 when it could not be started.
int run(const std::vector<std::string> &argv, const std::function<void(const char *, size_t)> &onError);

// A child's end as this process's own: its exit code, or, when a signal
// ended it, the same signal, which ends this process; 1 when it did not run.
int endAsChildEnded(int waitStatus);

// Writes the whole text to standard error in one write call where the system allows.
void writeError(const std::string &text);

} // namespace child
