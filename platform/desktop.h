#pragma once
// The desktop's own programs, in place of the Windows ones.
#include <QString>

namespace platform {

// Shows the folder in the desktop's file manager; false when none took it.
bool openFolder(const QString &folder);

// The command that shuts the computer down (a setting).
QString shutdownCommand();

// Starts the shutdown command detached. It is split into program and
// arguments (blanks separate, double quotes group) and started directly,
// never through a shell. False when the command is empty or could not be started.
bool shutDownComputer();

} // namespace platform
