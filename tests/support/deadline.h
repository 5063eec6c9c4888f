#pragma once
// How long a test waits for what a decoding, encoding or child process has to
// do, or for the event loop to get round to it. A passing run never waits this
// long; the margin is for a loaded two-core machine.
constexpr int deadlineMs = 30000;
