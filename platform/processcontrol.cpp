#include "processcontrol.h"

#include <QProcess>
#include <csignal>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

namespace platform {
namespace {

// The group is named by its leader's id; kill() with 0 or a negative id
// would reach the converter's own group or every process.
bool signalGroup(qint64 pid, int signalNumber)
{
    if (pid <= 0)
        return false;
    return killpg(static_cast<pid_t>(pid), signalNumber) == 0;
}

} // namespace

bool suspendProcessGroup(qint64 pid)
{
    return signalGroup(pid, SIGSTOP);
}

bool resumeProcessGroup(qint64 pid)
{
    return signalGroup(pid, SIGCONT);
}

bool endProcessGroup(qint64 pid)
{
    return signalGroup(pid, SIGKILL);
}

void endWithParent(QProcess &process)
{
    // Runs in the child between fork and exec; the setting survives the exec.
    process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

void endWithParentAsGroup(QProcess &process)
{
    process.setChildProcessModifier([] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        setpgid(0, 0);
    });
}

} // namespace platform
