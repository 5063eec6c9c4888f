#pragma once
// How a job ended, decided from how its encoder process ended and how far
// the encoder said it got.
#include "reasontext.h"

// How the encoder process ended.
enum class EncoderEnd { Exited, Crashed, FailedToStart };

// What the job row shows afterwards. An incomplete job shows as failed but
// keeps what it wrote.
enum class JobOutcome { Finished, Error, Stopped, Incomplete };

// The part of the job's length the encoder must have reached for a clean exit to count as finished,
// or how close to its end: a sound that ends a little before the pictures is whole in a sound-only
// output, however short the clip.
constexpr double completeShare = 0.95;
constexpr double completeWithinSeconds = 1.0;

// A job stopped by the user is "stopped", unless its encoder had exited
// cleanly before the stop reached it; one whose encoder could not start,
// crashed or exited with a non-zero code is "error". A clean exit whose last
// reported position ('reachedSeconds') falls short of the job's own length
// ('jobSeconds', after any trim) by more than both allowances above is
// "incomplete": its input was cut or changed under it. An unknown length (0)
// is not judged.
JobOutcome decideJobOutcome(EncoderEnd end, int exitCode, bool stoppedByUser, double reachedSeconds,
                            double jobSeconds);

// Why an incomplete job counts as failed: both times, for the row's tool tip.
ReasonText incompleteJobReason(double reachedSeconds, double jobSeconds);
