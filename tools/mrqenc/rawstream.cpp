#include "rawstream.h"

#include "devices/textutil.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <vector>

namespace rawstream {
namespace {

constexpr int windowCount = 256;
constexpr long long fewestSampledPictures = 1000;

enum class Kind { H264, Hevc, Mpeg4, Mpeg12 };
constexpr std::array<Kind, std::tuple_size_v<decltype(WindowCount::picturesByKind)>> allKinds = {Kind::H264, Kind::Hevc, Kind::Mpeg4, Kind::Mpeg12};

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
    if (unit >= end)
        return false;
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

// The longest look past a span's end that a picture start at its last byte
// needs: the rest of the start code and the unit's first bytes.
constexpr long long lookAhead = 5;

// A stretch of the file whose picture starts are counted.
struct Span {
    long long offset = 0;
    long long length = 0;
};

// Where pictures are counted: the whole file in consecutive pieces when the
// windows would cover it anyway, else 'windowCount' windows spread evenly
// from its start to its end.
std::vector<Span> spansToCount(long long fileSize, long long windowBytes)
{
    std::vector<Span> spans;
    if (windowBytes * windowCount >= fileSize) {
        for (long long offset = 0; offset < fileSize; offset += windowBytes)
            spans.push_back({offset, std::min(windowBytes, fileSize - offset)});
        return spans;
    }
    const long long stride = (fileSize - windowBytes) / (windowCount - 1);
    for (int index = 0; index < windowCount; ++index)
        spans.push_back({index * stride, windowBytes});
    return spans;
}

// Reads up to 'length' bytes from 'offset' into 'bytes', which is reused
// from one read to the next.
void readAt(std::ifstream &file, long long offset, long long length, std::vector<unsigned char> &bytes)
{
    bytes.resize(static_cast<size_t>(length));
    file.seekg(offset);
    file.read(reinterpret_cast<char *>(bytes.data()), length);
    bytes.resize(static_cast<size_t>(file.gcount()));
    file.clear();
}

using PicturesByKind = decltype(WindowCount::picturesByKind);

// How many pictures start within 'span', as each kind of stream counts them;
// the bytes after it are looked at only to read the units that begin at its
// end. Start codes are found by their 01 byte, which is rare in coded data.
PicturesByKind pictureStartsIn(std::ifstream &file, const Span &span, std::vector<unsigned char> &bytes)
{
    readAt(file, span.offset, span.length + lookAhead, bytes);
    const unsigned char *begin = bytes.data();
    const unsigned char *end = begin + bytes.size();
    const unsigned char *last = begin + std::min<long long>(span.length, static_cast<long long>(bytes.size()));
    PicturesByKind starts{};
    for (const unsigned char *one = begin + 2; one < end; ++one) {
        one = static_cast<const unsigned char *>(std::memchr(one, 1, static_cast<size_t>(end - one)));
        if (!one || one - 2 >= last)
            break;
        if (one[-1] != 0 || one[-2] != 0)
            continue;
        for (size_t kind = 0; kind < allKinds.size(); ++kind)
            starts[kind] += startsPicture(allKinds[kind], one + 1, end) ? 1 : 0;
    }
    return starts;
}

WindowCount countPictures(std::ifstream &file, long long fileSize, long long windowBytes)
{
    WindowCount count;
    count.fileSize = fileSize;
    count.windowBytes = windowBytes;
    std::vector<unsigned char> bytes;
    for (const Span &span : spansToCount(fileSize, windowBytes)) {
        const PicturesByKind starts = pictureStartsIn(file, span, bytes);
        for (size_t kind = 0; kind < allKinds.size(); ++kind)
            count.picturesByKind[kind] += starts[kind];
        count.bytesCounted += span.length;
    }
    return count;
}

long long picturesOf(const WindowCount &count, Kind kind)
{
    const auto at = std::find(allKinds.begin(), allKinds.end(), kind);
    return count.picturesByKind[static_cast<size_t>(at - allKinds.begin())];
}

// Picture starts are points spread over the bytes, so the share of them in
// the windows is the share of the file's pictures in their bytes, whatever
// the pictures' sizes. Too few counted make a rough figure: the windows then
// grow until they hold enough, or cover the file.
WindowCount widenedWhenFew(std::ifstream &file, const WindowCount &count, long long pictures)
{
    if (pictures >= fewestSampledPictures || count.bytesCounted >= count.fileSize)
        return count;
    const long long widening = (fewestSampledPictures + pictures) / (pictures + 1);
    return countPictures(file, count.fileSize, count.windowBytes * widening);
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

bool beginsWithStartCode(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> bytes;
    readAt(file, 0, 5, bytes);
    if (bytes.size() < 5 || bytes[0] != 0 || bytes[1] != 0)
        return false;
    // 00 00 01 BA opens an MPEG program stream, which states its length.
    return (bytes[2] == 1 && bytes[3] != 0xba) || (bytes[2] == 0 && bytes[3] == 1);
}

std::optional<WindowCount> countWindows(const std::string &path)
{
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const long long size = file ? static_cast<long long>(file.tellg()) : 0;
    if (size <= 0)
        return std::nullopt;
    // The stream's own kind finds far more picture starts than the others do.
    const WindowCount first = countPictures(file, size, sampleBudget / windowCount);
    return widenedWhenFew(file, first, *std::max_element(first.picturesByKind.begin(), first.picturesByKind.end()));
}

std::optional<double> durationSeconds(const std::string &path, const Stream &stream, const WindowCount &counted)
{
    const auto kind = kindOf(stream.codec);
    if (!kind || stream.frameRate <= 0 || counted.bytesCounted <= 0)
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    const WindowCount count = widenedWhenFew(file, counted, picturesOf(counted, *kind));
    const double fileShare = double(count.fileSize) / double(count.bytesCounted);
    const double seconds = double(picturesOf(count, *kind)) * fileShare / stream.frameRate;
    return seconds > 0 ? std::optional<double>(seconds) : std::nullopt;
}

} // namespace rawstream
