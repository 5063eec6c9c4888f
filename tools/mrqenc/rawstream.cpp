#include "rawstream.h"

#include "devices/textutil.h"

#include <fstream>
#include <vector>

namespace rawstream {
namespace {

constexpr int windowCount = 256;

enum class Kind { H264, Hevc, Mpeg4, Mpeg12 };

std::optional<Kind> kindOf(const std::string &codec)
{
    if (codec == "h264")
        return Kind::H264;
    if (codec == "hevc")
        return Kind::Hevc;
    if (codec == "mpeg4")
        return Kind::Mpeg4;
    if (codec == "mpeg1video" || codec == "mpeg2video")
        return Kind::Mpeg12;
    return std::nullopt;
}

// Whether the unit after a 00 00 01 start code at 'unit' begins a picture;
// 'end' bounds the bytes that may be looked at.
bool startsPicture(Kind kind, const unsigned char *unit, const unsigned char *end)
{
    switch (kind) {
    case Kind::H264: {
        if (end - unit < 2)
            return false;
        const int type = unit[0] & 0x1f;
        // A coded slice whose first macroblock is 0 (ue(v) "1" = 0) opens a picture.
        return (type == 1 || type == 5) && (unit[1] & 0x80);
    }
    case Kind::Hevc: {
        if (end - unit < 3)
            return false;
        const int type = (unit[0] >> 1) & 0x3f;
        // A slice segment of a picture with first_slice_segment_in_pic_flag set.
        return type <= 21 && (unit[2] & 0x80);
    }
    case Kind::Mpeg4:
        return unit[0] == 0xb6; // video object plane
    case Kind::Mpeg12:
        return unit[0] == 0x00; // picture start code
    }
    return false;
}

// Where pictures start in 'bytes': the offsets of their start codes.
std::vector<long long> pictureStarts(Kind kind, const std::vector<unsigned char> &bytes)
{
    std::vector<long long> starts;
    const unsigned char *begin = bytes.data();
    const unsigned char *end = begin + bytes.size();
    for (const unsigned char *at = begin; at + 3 < end; ++at) {
        if (at[2] > 1) {
            at += 2; // no start code can begin at at, at+1 or at+2
            continue;
        }
        if (at[0] == 0 && at[1] == 0 && at[2] == 1 && startsPicture(kind, at + 3, end))
            starts.push_back(at - begin);
    }
    return starts;
}

std::vector<unsigned char> readAt(std::ifstream &file, long long offset, long long length)
{
    std::vector<unsigned char> bytes(static_cast<size_t>(length));
    file.seekg(offset);
    file.read(reinterpret_cast<char *>(bytes.data()), length);
    bytes.resize(static_cast<size_t>(file.gcount()));
    file.clear();
    return bytes;
}

// The number after which 'unit' follows in the video stream's line ("25 fps").
std::optional<double> rateBefore(const std::string &line, const std::string &unit)
{
    const size_t at = line.find(" " + unit);
    if (at == std::string::npos)
        return std::nullopt;
    const size_t start = line.rfind(' ', at - 1);
    return text::toNumber(line.substr(start + 1, at - start - 1));
}

} // namespace

std::optional<Stream> describedStream(const std::string &ffmpegText)
{
    for (const std::string &line : text::split(ffmpegText, '\n')) {
        const size_t video = line.find("Video: ");
        if (video == std::string::npos)
            continue;
        const std::string rest = line.substr(video + 7);
        Stream stream;
        stream.codec = rest.substr(0, rest.find_first_of(" ,"));
        std::optional<double> rate = rateBefore(line, "fps");
        if (!rate)
            rate = rateBefore(line, "tbr");
        if (!kindOf(stream.codec) || !rate || *rate <= 0)
            return std::nullopt;
        stream.frameRate = *rate;
        return stream;
    }
    return std::nullopt;
}

std::optional<double> durationSeconds(const std::string &path, const Stream &stream)
{
    const auto kind = kindOf(stream.codec);
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!kind || !file || stream.frameRate <= 0)
        return std::nullopt;
    const long long size = file.tellg();
    if (size <= 0)
        return std::nullopt;
    double pictures = 0;
    if (size <= sampleBudget) {
        pictures = double(pictureStarts(*kind, readAt(file, 0, size)).size());
    } else {
        // Each window gives whole pictures between its first and last picture
        // start, so that a picture cut by the window's edges does not count.
        const long long window = sampleBudget / windowCount;
        const long long stride = (size - window) / (windowCount - 1);
        long long spannedPictures = 0;
        long long spannedBytes = 0;
        for (int index = 0; index < windowCount; ++index) {
            const std::vector<long long> starts = pictureStarts(*kind, readAt(file, index * stride, window));
            if (starts.size() < 2)
                continue;
            spannedPictures += static_cast<long long>(starts.size()) - 1;
            spannedBytes += starts.back() - starts.front();
        }
        if (spannedBytes > 0)
            pictures = double(spannedPictures) * double(size) / double(spannedBytes);
    }
    return pictures > 0 ? std::optional<double>(pictures / stream.frameRate) : std::nullopt;
}

} // namespace rawstream
