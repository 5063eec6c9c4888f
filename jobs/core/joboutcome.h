#pragma once
// How a job ended, decided from how its encoder process ended.

// How the encoder process ended.
enum class EncoderEnd { Exited, Crashed, FailedToStart };

// What the job row shows afterwards.
enum class JobOutcome { Finished, Error, Stopped };

// A job stopped by the user is "stopped"; one whose encoder could not start,
// crashed or exited with a non-zero code is "error"; a clean exit is "finished".
// What the encoder printed on the way does not count: its text drives progress only.
JobOutcome decideJobOutcome(EncoderEnd end, int exitCode, bool stoppedByUser);
