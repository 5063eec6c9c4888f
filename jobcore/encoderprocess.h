#pragma once
// The encoder of one job: started by its path in the program folder (never
// through PATH), with the program folder as its working directory. Its
// standard error is handed on chunk by chunk; its standard output is dropped.
// The encoder leads a process group of its own, which the ffmpeg it runs
// joins: pause, continue and stop act on that group, by the encoder's process
// id, so that they reach ffmpeg too.
#include "joboutcome.h"

#include <QByteArray>
#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

// "mrqenc" in 'programFolder'; "" when that is "" (the working directory is
// gone), so that a bare "mrqenc" is never looked for in PATH.
QString encoderIn(const QString &programFolder);

class EncoderProcess : public QObject {
    Q_OBJECT
public:
    explicit EncoderProcess(QObject *parent = nullptr);
    // Ends a still running encoder without reporting it.
    ~EncoderProcess() override;

    // The folder the encoder runs in; the current directory when not set.
    void setProgramFolder(const QString &folder);
    QString programFolder() const;
    // The encoder executable; encoderIn(programFolder()) when not set.
    void setProgram(const QString &programPath);
    QString program() const;

    // Starts the encoder unless one runs already. The end, a failed start
    // included, is reported by finished().
    bool start(const QStringList &arguments);
    // Starting, running or suspended.
    bool isRunning() const;
    bool isSuspended() const { return suspended; }
    qint64 pid() const;

    // Suspend and resume the running encoder; false when none runs.
    bool suspend();
    bool resume();
    // Ends the running encoder at once, also while suspended, and returns once
    // it is gone; finished() has been emitted by then.
    void stop();

signals:
    void outputReceived(const QByteArray &chunk);
    void finished(EncoderEnd end, int exitCode);

private:
    void forwardStandardError();
    void onProcessFinished(int exitCode, QProcess::ExitStatus status);
    void onProcessError(QProcess::ProcessError error);

    QProcess process;
    QString folder;
    QString programPath;
    bool suspended = false;
};
