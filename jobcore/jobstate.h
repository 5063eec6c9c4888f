#pragma once
// Where a job stands: the one value its row keeps, from which the row shows
// its status text, progress bar or status picture.
#include "jobcore/joboutcome.h"

#include <QString>

enum class JobState {
    Ready,      // listed, not part of a running batch
    Waiting,    // checked in a running batch, not started yet
    Converting, // its encoder runs
    Finished,
    Failed,     // the encoder failed, or its output ended short, went unchecked or could not take its name
    Stopped,    // the user stopped the batch while it converted
};

// The state a job's row keeps once its encoder ended this way.
JobState stateAfter(JobOutcome outcome);

// The status text of the state in the current language; empty for the states
// a row shows by a progress bar or a picture.
QString statusText(JobState state);
