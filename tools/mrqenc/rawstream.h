#pragma once
// The length of an elementary video stream (raw H.264, HEVC, MPEG-4 part 2,
// MPEG-1/2 video), which no container states: its pictures are counted by
// their start codes and divided by the frame rate. A small file is counted
// whole; a large one in evenly spaced windows, the count scaled to the file's
// size, so that the cost does not grow with the file. Windows that hold too
// few pictures for a close figure (very large pictures) are widened.
#include <array>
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

// How many bytes the windows read first; a file up to this size is counted whole.
constexpr long long sampleBudget = 32LL << 20;

// Whether the file begins as an elementary stream does, with a start code.
bool beginsWithStartCode(const std::string &path);

// The picture starts found in a file's windows, as each kind of stream would
// count them. Made before the stream is known, it can be counted while ffmpeg
// describes the file.
struct WindowCount {
    long long fileSize = 0;
    long long windowBytes = 0;
    long long bytesCounted = 0;
    std::array<long long, 4> picturesByKind{}; // H.264, HEVC, MPEG-4 part 2, MPEG-1/2
};
std::optional<WindowCount> countWindows(const std::string &path);

std::optional<double> durationSeconds(const std::string &path, const Stream &stream, const WindowCount &counted);

} // namespace rawstream
