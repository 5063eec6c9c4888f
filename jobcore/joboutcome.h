#pragma once
// How a job ended, decided from how its encoder process ended and how far
// the encoder said it got.
#include "reasontext.h"

#include <QString>

// How the encoder process ended.
enum class EncoderEnd { Exited, Crashed, FailedToStart };

// What the job row shows afterwards. An incomplete job, and one whose file
// the encoder could not check, show as failed but keep what they wrote.
enum class JobOutcome { Finished, Error, Stopped, Incomplete, Unverified };

// The part of the job's length the encoder must have reached for a clean exit to count as finished,
// or how close to its end: a sound that ends a little before the pictures is whole in a sound-only
// output, however short the clip.
constexpr double completeShare = 0.95;
constexpr double completeWithinSeconds = 1.0;

// A job stopped by the user is "stopped", unless its encoder had exited on
// its own (cleanly, or with its file unchecked) before the stop reached it;
// one whose encoder could not start, crashed or exited with another code is
// "error". An exit whose last reported position ('reachedSeconds') falls short
// of the job's own length ('jobSeconds', after any trim) by more than both
// allowances above is "incomplete": its input was cut or changed under it. An
// unknown length (0) is not judged. Otherwise a clean exit is "finished", and
// an exit with job::exitcode::outputUnchecked "unverified".
JobOutcome decideJobOutcome(EncoderEnd end, int exitCode, bool stoppedByUser, double reachedSeconds,
                            double jobSeconds);

// Whether a job that ended so keeps what its encoder wrote, under its own name.
bool keepsOutput(JobOutcome outcome);

// Why an incomplete job counts as failed: both times, for the row's tool tip.
ReasonText incompleteJobReason(double reachedSeconds, double jobSeconds);
// Why an unverified job counts as failed.
ReasonText unverifiedJobReason();
// Why a job whose file was kept counts as failed when the file could not be
// given its name: the folder and the hidden name it was left under
// ('leftPath'); or, where no file is left under that name (its folder was
// removed meanwhile, say), that the converted file is no longer there.
ReasonText unnamedOutputReason(const QString &leftPath);
