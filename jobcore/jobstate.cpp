/*
 * Maps an encoder outcome to the state a job's row keeps, and gives the status text for the states
 * a row shows as words.
 */
#include "jobstate.h"

#include <QCoreApplication>

JobState stateAfter(JobOutcome outcome)
{
    switch (outcome) {
    case JobOutcome::Finished:
        return JobState::Finished;
    case JobOutcome::Error:
    case JobOutcome::Incomplete:
    case JobOutcome::Unverified:
        // Incomplete and unverified jobs keep their output yet still show as failed.
        return JobState::Failed;
    case JobOutcome::Stopped:
        break;
    }
    return JobState::Stopped;
}

QString statusText(JobState state)
{
    switch (state) {
    case JobState::Ready:
        return QCoreApplication::translate("MainWindow", "Ready");
    case JobState::Waiting:
        return QCoreApplication::translate("MainWindow", "waiting");
    case JobState::Converting:
    case JobState::Finished:
    case JobState::Failed:
    case JobState::Stopped:
        break;
    }
    // The states that show a bar or picture get an empty text.
    return QString();
}
