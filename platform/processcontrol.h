#pragma once
// Pause, continue and stop of a child the converter started itself, addressed
// by its process id (never by name, which could reach someone else's process).
#include <QtGlobal>

class QProcess;

namespace platform {

// Each returns false when the id is not a single process (0 or negative) or
// the signal could not be sent.
bool suspendProcess(qint64 pid); // SIGSTOP
bool resumeProcess(qint64 pid);  // SIGCONT
bool endProcess(qint64 pid);     // SIGKILL; also ends a suspended process

// The child that 'process' starts from now on is ended by the kernel when the
// converter itself ends, however it ends, so that no encoder runs on orphaned.
void endWithParent(QProcess &process);

} // namespace platform
