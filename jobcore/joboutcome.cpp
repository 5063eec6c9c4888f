#include "joboutcome.h"

#include "timetext.h"

#include <QtGlobal>
#include <cmath>

JobOutcome decideJobOutcome(EncoderEnd end, int exitCode, bool stoppedByUser, double reachedSeconds,
                            double jobSeconds)
{
    const bool cleanExit = end == EncoderEnd::Exited && exitCode == 0;
    // A stop ends the encoder by a signal: one that exited cleanly had ended
    // its job on its own before the stop reached it.
    if (stoppedByUser && !cleanExit)
        return JobOutcome::Stopped;
    if (!cleanExit)
        return JobOutcome::Error;
    const bool shortOfShare = reachedSeconds < jobSeconds * completeShare;
    const bool shortOfEnd = reachedSeconds < jobSeconds - completeWithinSeconds;
    if (jobSeconds > 0 && shortOfShare && shortOfEnd)
        return JobOutcome::Incomplete;
    return JobOutcome::Finished;
}

ReasonText incompleteJobReason(double reachedSeconds, double jobSeconds)
{
    return ReasonText("MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Incomplete: the output ends at %1 of %2."),
                      {secondsToTimeText(qint64(std::floor(reachedSeconds))),
                       secondsToTimeText(qint64(std::ceil(jobSeconds)))});
}
