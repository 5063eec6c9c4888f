#include "joboutcome.h"

JobOutcome decideJobOutcome(EncoderEnd end, int exitCode, bool stoppedByUser)
{
    if (stoppedByUser)
        return JobOutcome::Stopped;
    if (end != EncoderEnd::Exited || exitCode != 0)
        return JobOutcome::Error;
    return JobOutcome::Finished;
}
