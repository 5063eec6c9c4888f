#pragma once
// A job's output options translated for ffmpeg 5.1.
#include "arguments/parsedjob.h"

#include <optional>
#include <string>
#include <vector>

namespace job {

struct OutputTranslation {
    std::vector<std::string> arguments;
    std::vector<std::string> warnings;
    std::optional<std::string> failure;
};

// The output options for ffmpeg: bitrates as "<n>k", unusable values dropped
// with a warning, codecs that Debian's ffmpeg lacks replaced or refused.
OutputTranslation translateOutputOptions(const Job &job);

// "800K", "800 kb/s", "1.5M", "800" as kilobits ("800k", "1500k"); nothing for other text.
std::optional<std::string> kilobitsText(const std::string &bitrate);
// A frame rate as a number or N/D in (0, 240].
bool isUsableFrameRate(const std::string &rate);
// A rate written rounded, as the NTSC rates are named ("23.976", "29.97",
// "59.94"), as the fraction it stands for ("24000/1001", ...); any other rate
// as given.
std::string exactFrameRate(const std::string &rate);

} // namespace job
