#pragma once
// What can be known to fail before ffmpeg starts. Each check gives the reason
// the job cannot run, or nothing.
#include "filterchain.h"
#include "arguments/parsedjob.h"
#include "mediafacts.h"

#include <optional>
#include <string>

namespace preflight {

// A FIFO, socket or device: reading it may wait for ever for data.
std::optional<std::string> specialFileInput(const std::string &path);
// No input, or one that is missing, unreadable, a folder or a special file as
// above (a file may have been replaced since it was probed).
std::optional<std::string> unusableInput(const job::Job &job);
std::optional<std::string> unusableOutputFolder(const std::string &outputPath);

// Finds the watermark image (see filters::resolveWatermarkImage) and writes
// its usable path into the chain.
std::optional<std::string> watermarkProblem(filters::Chain &chain);

// A sound-only output whose sources all hold pictures and no sound would be
// empty or silence. A source whose streams could not be read is not judged.
std::optional<std::string> soundlessSources(const std::vector<media::Facts> &sources);

// The picture the encoder will be given.
struct Picture {
    std::optional<device::FrameSize> size;
    std::string frameRate; // a number or N/D; empty when unknown
};

// True for the encoders whose limits are checked below.
bool hasPictureLimits(const std::string &videoCodec);
std::optional<std::string> pictureLimit(const std::string &videoCodec, const Picture &picture);

} // namespace preflight
