#include "processcontrol.h"

#include <QProcess>
#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>

namespace platform {
namespace {

bool sendSignal(qint64 pid, int signalNumber)
{
    // kill() with 0 or a negative id would reach a whole process group.
    if (pid <= 0)
        return false;
    return kill(static_cast<pid_t>(pid), signalNumber) == 0;
}

} // namespace

bool suspendProcess(qint64 pid)
{
    return sendSignal(pid, SIGSTOP);
}

bool resumeProcess(qint64 pid)
{
    return sendSignal(pid, SIGCONT);
}

bool endProcess(qint64 pid)
{
    return sendSignal(pid, SIGKILL);
}

void endWithParent(QProcess &process)
{
    // Runs in the child between fork and exec; the setting survives the exec.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

} // namespace platform
