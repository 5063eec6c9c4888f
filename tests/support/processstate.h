#pragma once
// What the kernel says of a process, for tests that pause and stop encoders.
#include <QList>
#include <QtGlobal>

// The state letter of /proc/<pid>/stat ('T' while stopped, 'R'/'S' while running);
// '?' when the process is gone or the file cannot be read.
char processState(qint64 pid);

// The processes of the process group 'groupId', its leader first when it is there.
QList<qint64> processGroupMembers(qint64 groupId);

// The children of a process, as the system lists them.
QList<qint64> childrenOf(qint64 pid);

// The first child of a process that runs the program 'name' ("ffmpeg"); 0 when there is none.
qint64 childRunning(qint64 pid, const QByteArray &name);

// Running, sleeping or stopped; a process that is gone or a zombie does not count.
bool isProcessAlive(qint64 pid);

// Waits up to 'timeoutMs' for the process to end, without reaping it and
// without running the event loop; false when it did not end in time.
bool waitForProcessEnd(qint64 pid, int timeoutMs);

// Whether the process has a handler of its own for 'signalNumber' (SigCgt of
// /proc/<pid>/status); false when it is gone.
bool catchesSignal(qint64 pid, int signalNumber);

// How many threads this process runs now, without the workers of Qt's thread
// pool: Qt starts those on demand (it paints large areas on them) and keeps an
// idle one for 30 s, so their number may grow while a test runs.
int threadCount();
