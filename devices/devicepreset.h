#pragma once
// A device preset: the "-fpre" file of a device profile. Beside the x264
// preset it names the limits of what the device plays; the job's output is
// brought within them, whatever the source holds.
//
// The file has "key=value" lines; "#" starts a comment line.
//   preset=superfast          x264 speed preset
//   profile=baseline          H.264 profile the device decodes
//   level=3.0                 highest H.264 level it decodes
//   max_size=640x480          largest frame
//   max_frame_rate=30         frames per second
//   max_video_bitrate=1500    kbit/s
//   audio_codec=aac           the sound it decodes (for the record)
//   max_audio_bitrate=160     kbit/s
//   max_sample_rate=48000     Hz
//   max_channels=2
#include "devices/framesize.h"

#include <optional>
#include <string>
#include <vector>

namespace device {

struct Limits {
    std::string x264Preset;
    std::string h264Profile;
    std::optional<FrameSize> largestFrame;
    std::optional<double> frameRate;
    std::optional<long> videoKilobits;
    std::optional<long> audioKilobits;
    std::optional<long> sampleRate;
    std::optional<long> channels;
};

// The limits a preset text names; nothing when it names no device limit
// (a plain ffmpeg preset).
std::optional<Limits> parse(const std::string &presetText);

// The same for a file; nothing when it cannot be read.
std::optional<Limits> read(const std::string &path);

// The frame rate the output gets: the chosen one, else the source's, divided
// by the smallest whole number that brings it to the device's largest, so
// that every n-th picture is kept (59.94 becomes 29.97). Nothing when the
// rate stays as it is.
std::optional<std::string> fittedFrameRate(const Limits &limits, const std::optional<std::string> &chosen,
                                           const std::string &sourceRate);

// The largest even size inside the device's largest frame with the
// proportions of 'size'; nothing when 'size' fits already.
std::optional<FrameSize> fittedFrameSize(const Limits &limits, FrameSize size);

// The video bitrate in kbit/s the output gets for the chosen one (nothing
// when the job sets none): the device's average, a tenth below its peak, when
// none is chosen or the chosen one is above it. Nothing when the chosen one
// stays or the device names no video bitrate.
std::optional<long> fittedVideoKilobits(const Limits &limits, std::optional<double> chosen);

// The audio bitrate in kbit/s the output gets: the device's largest when the
// chosen one is above it. Nothing when it stays; with none chosen the
// encoder's own stays.
std::optional<long> fittedAudioKilobits(const Limits &limits, std::optional<double> chosen);

// The translated output options brought within the limits: the device preset
// ("-fpre") taken out, the x264 preset and profile set (for libx264), the
// frame rate set when 'frameRate' names one, the video bitrate fitted as
// above and held by a rate buffer of one second, the sound's bitrate, sample rate and
// channels capped.
void fitOutputOptions(const Limits &limits, const std::optional<std::string> &frameRate,
                      std::vector<std::string> &arguments);

} // namespace device
