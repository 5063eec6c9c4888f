#include "joboutcome.h"

// Maps how the encoder ended to an outcome; a user's stop outranks every failure.
JobOutcome decideJobOutcome(EncoderEnd end, int exitCode, bool failureSeen, bool stoppedByUser)
{
    if (stoppedByUser)
        return JobOutcome::Stopped;
    if (end != EncoderEnd::Exited || exitCode != 0 || failureSeen)
        return JobOutcome::Error;
    return JobOutcome::Finished;
}
