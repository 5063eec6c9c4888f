#pragma once
// A job converted for real by the program folder's encoder adapter, as the
// batch starts it, with no edits.
#include "jobcore/commandassembly.h"
#include "jobcore/probestrings.h"

#include <QProcess>

struct EncoderRun {
    QStringList command; // ends with the output's path
    QString failure;     // empty when the encoder ended well
    QString output() const { return command.last(); }
};

inline EncoderRun convertJob(const QString &programFolder, const QStringList &arguments, const QString &profileFile,
                             const ProbeStrings &source)
{
    EncoderRun run{buildJobCommand(commandSourceOf(arguments, {"1", "0", "1", "", "", ""}, profileFile,
                                                   source.sourceFrameSize, source.sourceAspect),
                                   programFolder),
                   {}};
    QProcess encoder;
    encoder.start(programFolder + "/mrqenc", run.command);
    if (!encoder.waitForFinished(120000))
        run.failure = QStringLiteral("the encoder had not ended after two minutes");
    else if (encoder.exitStatus() != QProcess::NormalExit || encoder.exitCode() != 0)
        run.failure = QString::fromLocal8Bit(encoder.readAllStandardError().right(600));
    return run;
}
