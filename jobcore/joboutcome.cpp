#include "joboutcome.h"

#include "timetext.h"

#include <QtGlobal>
#include <cmath>

JobOutcome decideJobOutcome(EncoderEnd end, int exitCode, bool stoppedByUser, double reachedSeconds,
                            double jobSeconds)
{
    if (stoppedByUser)
        return JobOutcome::Stopped;
    if (end != EncoderEnd::Exited || exitCode != 0)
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
