#pragma once
// The length of an elementary video stream (raw H.264, HEVC, MPEG-4 part 2,
// MPEG-1/2 video), which no container states: its pictures are counted by
// their start codes and divided by the frame rate. A small file is counted
// whole; a large one in evenly spaced windows, the count scaled to the file's
// size, so that the cost does not grow with the file.
#include <optional>
#include <string>

namespace rawstream {

// The codec and frame rate as ffmpeg's description of the input names them
// ("Video: h264 ...", "25 fps" or "25 tbr"); none for another codec or
// without a rate.
struct Stream {
    std::string codec;
    double frameRate = 0;
};
std::optional<Stream> describedStream(const std::string &ffmpegText);

// How many bytes are read at most; a file up to this size is counted whole.
constexpr long long sampleBudget = 32LL << 20;

std::optional<double> durationSeconds(const std::string &path, const Stream &stream);

} // namespace rawstream
