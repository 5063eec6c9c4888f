/*
 * Wraps one QProcess for the encoder. start() runs program() in programFolder(), standard error
 * goes out as outputReceived chunks, and the end of the process, or its failed start, becomes a
 * finished() signal. The suspended flag is set by suspend() and cleared by resume(), start() and
 * the finish handler, so it falls back once the encoder ends. Pause, continue and stop go through
 * the platform's process-group calls by the process id.
 */
#include "encoderprocess.h"

#include "platform/processcontrol.h"

#include <QDir>

namespace {
constexpr int stopWaitMs = 5000;
}

EncoderProcess::EncoderProcess(QObject *parent)
    : QObject(parent)
{
    // Standard output goes to the null device, so nothing has to read it; only standard error is
    // read.
    process.setStandardOutputFile(QProcess::nullDevice());
    platform::endWithParentAsGroup(process);
    connect(&process, &QProcess::readyReadStandardError, this, &EncoderProcess::forwardStandardError);
    connect(&process, &QProcess::finished, this, &EncoderProcess::onProcessFinished);
    connect(&process, &QProcess::errorOccurred, this, &EncoderProcess::onProcessError);
}

EncoderProcess::~EncoderProcess()
{
    // Disconnected first, so the stop below emits neither finished() nor outputReceived() while
    // the object is being destroyed.
    disconnect(&process, nullptr, this, nullptr);
    stop();
}

QString encoderIn(const QString &programFolder)
{
    return programFolder.isEmpty() ? QString() : QDir(programFolder).filePath(QStringLiteral("mrqenc"));
}

void EncoderProcess::setProgramFolder(const QString &programFolder)
{
    folder = programFolder;
}

QString EncoderProcess::programFolder() const
{
    return folder.isEmpty() ? QDir::currentPath() : folder;
}

void EncoderProcess::setProgram(const QString &path)
{
    programPath = path;
}

QString EncoderProcess::program() const
{
    return programPath.isEmpty() ? encoderIn(programFolder()) : programPath;
}

bool EncoderProcess::start(const QStringList &arguments)
{
    // A running encoder is left alone and false is returned. Otherwise true is returned even if
    // the start then fails; that failure comes back through onProcessError.
    if (isRunning())
        return false;
    suspended = false;
    process.setWorkingDirectory(programFolder());
    process.start(program(), arguments, QIODevice::ReadOnly);
    return true;
}

bool EncoderProcess::isRunning() const
{
    return process.state() != QProcess::NotRunning;
}

qint64 EncoderProcess::pid() const
{
    return process.processId();
}

bool EncoderProcess::suspend()
{
    if (!isRunning() || !platform::suspendProcessGroup(pid()))
        return false;
    suspended = true;
    return true;
}

bool EncoderProcess::resume()
{
    if (!isRunning() || !platform::resumeProcessGroup(pid()))
        return false;
    suspended = false;
    return true;
}

void EncoderProcess::stop()
{
    if (!isRunning())
        return;
    platform::endProcessGroup(pid());
    // The wait lasts at most stopWaitMs (5000 ms).
    process.waitForFinished(stopWaitMs);
}

void EncoderProcess::forwardStandardError()
{
    const QByteArray chunk = process.readAllStandardError();
    if (!chunk.isEmpty())
        emit outputReceived(chunk);
}

void EncoderProcess::onProcessFinished(int exitCode, QProcess::ExitStatus status)
{
    // Standard error still held is read before the end is reported, so listeners get the last
    // lines before finished().
    forwardStandardError();
    suspended = false;
    emit finished(status == QProcess::NormalExit ? EncoderEnd::Exited : EncoderEnd::Crashed, exitCode);
}

void EncoderProcess::onProcessError(QProcess::ProcessError error)
{
    // Only a failed start is reported here, with exit code -1, because QProcess emits no finished
    // for it. A crash also reaches onProcessFinished, which reports it, so other errors are left
    // out to avoid a second report.
    if (error == QProcess::FailedToStart)
        emit finished(EncoderEnd::FailedToStart, -1);
}
