#include "processstate.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

char processState(qint64 pid)
{
    QFile stat(QString("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return '?';
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    return close > 0 && close + 2 < text.size() ? text.at(close + 2) : '?';
}

QList<qint64> processGroupMembers(qint64 groupId)
{
    QList<qint64> members;
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isProcess = false;
        const qint64 pid = entry.toLongLong(&isProcess);
        QFile stat(QString("/proc/%1/stat").arg(entry));
        if (!isProcess || !stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray text = stat.readAll();
        // After the name: state, parent, group.
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields.at(2).toLongLong() == groupId)
            pid == groupId ? members.prepend(pid) : members.append(pid);
    }
    return members;
}

QList<qint64> childrenOf(qint64 pid)
{
    QFile list(QString("/proc/%1/task/%1/children").arg(pid));
    QList<qint64> children;
    if (!list.open(QIODevice::ReadOnly))
        return children;
    for (const QByteArray &child : list.readAll().split(' ')) {
        if (!child.trimmed().isEmpty())
            children << child.trimmed().toLongLong();
    }
    return children;
}

qint64 childRunning(qint64 pid, const QByteArray &name)
{
    for (const qint64 child : childrenOf(pid)) {
        QFile program(QString("/proc/%1/comm").arg(child));
        if (program.open(QIODevice::ReadOnly) && program.readAll().trimmed() == name)
            return child;
    }
    return 0;
}

bool isProcessAlive(qint64 pid)
{
    const char state = pid > 0 ? processState(pid) : '?';
    return state != '?' && state != 'Z' && state != 'X';
}

bool catchesSignal(qint64 pid, int signalNumber)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signalNumber - 1)) & 1;
    }
    return false;
}

namespace {
// The name QThreadPool gives its workers, as the kernel keeps it (at most 15 characters).
const QByteArray poolWorkerName = "Thread (pooled)";
}

int threadCount()
{
    int count = 0;
    for (const QString &task : QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(QString("/proc/self/task/%1/comm").arg(task));
        if (!name.open(QIODevice::ReadOnly) || name.readAll().trimmed() != poolWorkerName)
            ++count;
    }
    return count;
}

bool waitForProcessEnd(qint64 pid, int timeoutMs)
{
    const int process = int(syscall(SYS_pidfd_open, pid_t(pid), 0));
    if (process < 0)
        return false;
    pollfd ended{process, POLLIN, 0};
    const bool endedInTime = poll(&ended, 1, timeoutMs) == 1;
    close(process);
    return endedInTime;
}
