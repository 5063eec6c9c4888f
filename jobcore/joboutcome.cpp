/*
 * Decides a job's outcome from how its encoder ended, whether the user stopped it and how far it
 * reached. It also builds the translatable reasons shown when a kept file still counts as failed.
 */
#include "joboutcome.h"

#include "timetext.h"

#include "arguments/exitcodes.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>
#include <cmath>

JobOutcome decideJobOutcome(EncoderEnd end, int exitCode, bool stoppedByUser, double reachedSeconds,
                            double jobSeconds)
{
    const bool exited = end == EncoderEnd::Exited;
    // The unchecked exit code counts as ending on its own, just as exit code 0 does.
    const bool unchecked = exited && exitCode == job::exitcode::outputUnchecked;
    const bool endedOnItsOwn = exited && (exitCode == 0 || unchecked);
    // A stop ends the encoder by a signal: one that ended on its own had ended
    // its job before the stop reached it.
    if (stoppedByUser && !endedOnItsOwn)
        return JobOutcome::Stopped;
    if (!endedOnItsOwn)
        return JobOutcome::Error;
    // The output is incomplete only when it is short of both allowances. For a 60 s job the limits
    // are 57 s and 59 s: reaching 58 s is finished, reaching 50 s is incomplete. For a 10 s clip
    // the limits are 9.5 s and 9 s, so reaching 9.2 s still counts as finished.
    const bool shortOfShare = reachedSeconds < jobSeconds * completeShare;
    const bool shortOfEnd = reachedSeconds < jobSeconds - completeWithinSeconds;
    if (jobSeconds > 0 && shortOfShare && shortOfEnd)
        return JobOutcome::Incomplete;
    return unchecked ? JobOutcome::Unverified : JobOutcome::Finished;
}

bool keepsOutput(JobOutcome outcome)
{
    // Error and Stopped fall through to false.
    switch (outcome) {
    case JobOutcome::Finished:
    case JobOutcome::Incomplete:
    case JobOutcome::Unverified:
        return true;
    case JobOutcome::Error:
    case JobOutcome::Stopped:
        break;
    }
    return false;
}

ReasonText incompleteJobReason(double reachedSeconds, double jobSeconds)
{
    // The reached time is rounded down and the length up: reaching 58.7 s of a 60.2 s job shows 58
    // s of 61 s.
    return ReasonText("MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Incomplete: the output ends at %1 of %2."),
                      {secondsToTimeText(qint64(std::floor(reachedSeconds))),
                       secondsToTimeText(qint64(std::ceil(jobSeconds)))});
}

ReasonText unverifiedJobReason()
{
    return ReasonText(
        "MainWindow",
        QT_TRANSLATE_NOOP("MainWindow", "The converted file was kept, but it could not be checked for picture and sound."));
}

ReasonText unnamedOutputReason(const QString &leftPath)
{
    const QFileInfo left(leftPath);
    // A dangling symlink does not exist but is still a symlink, so it counts as a file left under
    // the hidden name.
    if (!left.exists() && !left.isSymLink())
        return ReasonText("MainWindow",
                          QT_TRANSLATE_NOOP("MainWindow", "The converted file is no longer in the folder \"%1\"."),
                          {QDir::toNativeSeparators(left.absolutePath())});
    return ReasonText("MainWindow",
                      QT_TRANSLATE_NOOP("MainWindow", "The converted file could not be given its name in the folder "
                                                      "\"%1\". It was left there under the hidden name \"%2\"."),
                      {QDir::toNativeSeparators(left.absolutePath()), left.fileName()});
}
