#pragma once
// AMR-NB sound in the AMR storage format ("#!AMR\n", then one frame of 20 ms
// after another). ffmpeg decodes the job's sound to 8 kHz mono 16-bit PCM on
// a pipe and the OpenCORE encoder turns it into frames; ffmpeg's console text
// is handed on as it comes, so that progress and its errors read as for any
// other job.
#include "outputoptions.h"

#include <functional>
#include <string>
#include <vector>

namespace amrnb {

// A job whose sound is AMR-NB in an .amr file.
bool isAmrJob(const job::Job &job);

// The encoder's modes in kbit/s, lowest first.
const std::vector<double> &modeRates();
// The index of the highest mode at or below 'kilobits' ("12.2k"); the
// highest mode when no bitrate is given, the lowest one below it.
int modeFor(const std::string &kilobits);

// The translated output options with the sound written as raw PCM instead:
// 8 kHz, mono, 16-bit little-endian, no container, no picture.
job::OutputTranslation pcmOutput(const job::OutputTranslation &output);

// Runs 'decodeLine' (whose last argument is replaced by ffmpeg's standard
// output) and writes its sound to 'outputPath' at the given mode; ffmpeg's
// standard error is handed to 'onError' as child::runStreaming hands it on.
// Returns the exit code: ffmpeg's
// when it failed, 1 when the file could not be written. When ffmpeg was
// ended by a signal, this process ends by the same signal.
int encode(std::vector<std::string> decodeLine, const std::string &outputPath, int mode,
           const std::function<void(const char *, size_t)> &onError);

} // namespace amrnb
