#pragma once
// The desktop's own programs, in place of the Windows ones.
#include <QString>

namespace platform {

// The command that shuts the computer down (a setting).
QString shutdownCommand();

// How a shutdown request went.
struct ShutdownResult {
    enum class Outcome {
        Requested,  // the command ran and succeeded (or is still at work)
        NoCommand,  // the command is empty
        NotStarted, // the program could not be started (missing, not executable)
        Failed,     // the command ended with an error
    };
    Outcome outcome = Outcome::Requested;
    int exitCode = 0;
    QString errorOutput; // what a failed command wrote, trimmed
    bool succeeded() const { return outcome == Outcome::Requested; }
};

// Runs the shutdown command and waits for it to end. It is split into program
// and arguments (blanks separate, double quotes group) and started directly,
// never through a shell. A command still at work after a while is left to it.
ShutdownResult shutDownComputer();

} // namespace platform
