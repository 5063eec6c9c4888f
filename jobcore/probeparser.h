#pragma once
// Reads what the encoder prints when it is asked to probe a file ("-i" PATH)
// into the file's probe result.
#include "probestrings.h"

// What a probe found in a file; the file can become a job when it is media.
struct ProbeVerdict {
    bool probeHasVideo = false;   // a video stream was described
    bool probeAudioOnly = false;  // an audio stream and no video stream

    bool isMedia() const { return probeHasVideo || probeAudioOnly; }
};

// Empties the thirteen source and output fields that every read of the
// encoder's output starts from, whatever the encoder was asked to do.
void clearParsedFields(ProbeStrings &info);

// Parses the whole text of one finished probe: empties the fields above and
// the source audio bitrate, then fills duration, bitrates, codecs, frame size,
// aspect and frame rate. A text without "Duration:" is no media and leaves the
// duration fields as they were.
ProbeVerdict parseProbeOutput(const QString &text, ProbeStrings &info);
