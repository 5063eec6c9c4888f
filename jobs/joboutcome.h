#pragma once
// How a job ended, decided from how its encoder process ended.

// How the encoder process ended.
enum class EncoderEnd { Exited, Crashed, FailedToStart };

// What the job row shows afterwards.
enum class JobOutcome { Finished, Error, Stopped };

// A job stopped by the user is "stopped"; one whose encoder could not start,
// crashed, exited with a non-zero code or reported a failure is "error";
// only a clean exit without a reported failure is "finished".
JobOutcome decideJobOutcome(EncoderEnd end, int exitCode, bool failureSeen, bool stoppedByUser);
