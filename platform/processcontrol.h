#pragma once
// Pause, continue and stop of a child the converter started itself, with the
// programs that child runs in turn: the child leads a process group of its
// own, addressed by the child's process id (never by name, which could reach
// someone else's process).
#include <QtGlobal>

class QProcess;

namespace platform {

// Each returns false when the id is not a child's (0 or negative), or the
// signal could not be sent, as when the child leads no group.
bool suspendProcessGroup(qint64 pid); // SIGSTOP
bool resumeProcessGroup(qint64 pid);  // SIGCONT
bool endProcessGroup(qint64 pid);     // SIGKILL; also ends a suspended group

// The child that 'process' starts from now on is ended by the kernel when the
// converter itself ends, however it ends, so that no encoder runs on orphaned.
void endWithParent(QProcess &process);
// As endWithParent, and the child leads a process group of its own, which the
// programs it starts join, so that they pause, continue and end together.
void endWithParentAsGroup(QProcess &process);

} // namespace platform
