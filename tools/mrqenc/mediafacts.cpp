/*
 * Runs ffprobe and mediaprobe as child processes under the caller's budget and reads their text
 * answers into Facts, Contents or a measured length. parseFacts first gathers one entry per stream
 * from ffprobe's "key=value" lines, then takes size, rate and pixel shape from the first video
 * stream that is not cover art, with the sides swapped on a quarter turn. contentsOf and
 * contentsWithin share one mediaprobe call, which differs only in its range arguments.
 * measuredDuration sums the packets of stream 0 when the container gives no length.
 */
#include "mediafacts.h"

#include "probetext.h"
#include "devices/textutil.h"

#include <algorithm>
#include <vector>

namespace media {

const char *const ffmpegProgram = "/usr/bin/ffmpeg";
const char *const ffprobeProgram = "/usr/bin/ffprobe";

std::string fileArgument(const std::string &path)
{
    // Absolute paths pass unchanged; "clip.mp4" becomes "file:clip.mp4".
    return text::startsWith(path, "/") ? path : "file:" + path;
}

namespace {

struct StreamEntry {
    std::string type;
    bool coverArt = false;
    int width = 0;
    int height = 0;
    std::string frameRate;
    std::string sampleAspect;
    double rotation = 0;
};

// "N:D" as "D:N"; other text as it is.
std::string turnedAspect(const std::string &sampleAspect)
{
    const std::vector<std::string> sides = text::split(sampleAspect, ':');
    // "4:3" becomes "3:4"; "N/A" or "0:1"-like text without exactly two sides is kept as it
    // stands.
    return sides.size() == 2 ? sides[1] + ":" + sides[0] : sampleAspect;
}

} // namespace

Facts parseFacts(const std::string &ffprobeText)
{
    std::vector<StreamEntry> streams;
    Facts facts;
    for (const std::string &line : text::split(ffprobeText, '\n')) {
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals);
        const std::string value = text::trimmed(line.substr(equals + 1));
        // Each codec_type line opens a new entry, and the stream keys after it fill the last one
        // opened; stream keys before any codec_type are dropped, but duration is read anywhere,
        // and the last parsable duration wins. A side-data "rotation" always overrides, while a
        // "TAG:rotate" only fills a rotation that is still zero.
        if (key == "codec_type")
            streams.push_back({value, false, 0, 0, {}, {}, 0});
        else if (key == "duration")
            facts.durationSeconds = text::toNumber(value).value_or(facts.durationSeconds);
        else if (streams.empty())
            continue;
        else if (key == "DISPOSITION:attached_pic")
            streams.back().coverArt = value == "1";
        else if (key == "width")
            streams.back().width = static_cast<int>(text::toCount(value).value_or(0));
        else if (key == "height")
            streams.back().height = static_cast<int>(text::toCount(value).value_or(0));
        else if (key == "r_frame_rate")
            streams.back().frameRate = value;
        else if (key == "sample_aspect_ratio")
            streams.back().sampleAspect = value;
        else if (key == "rotation" || (key == "TAG:rotate" && streams.back().rotation == 0))
            streams.back().rotation = text::toNumber(value).value_or(0);
    }
    // hasAudio is set by any audio stream, but only the first real video stream sets the picture
    // facts; cover art and later video streams are ignored.
    for (const StreamEntry &stream : streams) {
        facts.hasAudio = facts.hasAudio || stream.type == "audio";
        if (stream.type == "video" && !stream.coverArt && !facts.hasVideo) {
            facts.hasVideo = true;
            // A 1920x1080 stream turned by a quarter gives width 1080 and height 1920, with its
            // "4:3" sample aspect read as "3:4".
            const bool turned = probe::isQuarterTurn(stream.rotation);
            facts.width = turned ? stream.height : stream.width;
            facts.height = turned ? stream.width : stream.height;
            facts.frameRate = stream.frameRate;
            facts.sampleAspect = turned ? turnedAspect(stream.sampleAspect) : stream.sampleAspect;
        }
    }
    return facts;
}

Facts factsOf(const std::string &path, child::Budget &budget)
{
    const std::string out = child::runAndCollect(
        {ffprobeProgram, "-v", "error", "-show_entries",
         "format=duration:stream=codec_type,width,height,r_frame_rate,sample_aspect_ratio:stream_tags=rotate:"
         "stream_side_data=rotation:stream_disposition=attached_pic", "-of",
         "default=nw=1", fileArgument(path)},
        child::Channel::StandardOutput, budget).text;
    return parseFacts(out);
}

Contents parseContents(const std::string &mediaprobeText)
{
    Contents contents;
    for (const std::string &line : text::split(mediaprobeText, '\n')) {
        // Flags are only ever set, never cleared, so line order and repeats do not matter, and any
        // unknown line is ignored.
        contents.picture = contents.picture || line == "picture";
        contents.sound = contents.sound || line == "sound";
        contents.soundWithin = contents.soundWithin || line == "sound-within";
    }
    return contents;
}

std::vector<std::string> rangeArguments(long long start, std::optional<long long> end)
{
    // No end gives "-"; for example (2000000, none) gives "2000000" and "-".
    return {std::to_string(start), end ? std::to_string(*end) : "-"};
}

namespace {

std::optional<Contents> askContents(const std::vector<std::string> &arguments, const std::string &path,
                                    child::Budget &budget)
{
    std::vector<std::string> argv{child::besideThisProgram("mediaprobe"), "-contents"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    argv.push_back(fileArgument(path));
    const child::Collected told = child::runAndCollect(argv, child::Channel::StandardOutput, budget);
    // A call that gave no answer within the budget yields none, not empty contents, so callers can
    // tell "holds nothing" apart from "could not tell".
    if (!told.answered)
        return std::nullopt;
    return parseContents(told.text);
}

} // namespace

std::optional<Contents> contentsOf(const std::string &path, child::Budget &budget)
{
    return askContents({}, path, budget);
}

std::optional<Contents> contentsWithin(const std::string &path, long long start, std::optional<long long> end,
                                       child::Budget &budget)
{
    return askContents(rangeArguments(start, end), path, budget);
}

std::optional<double> measuredDuration(const std::string &path, child::Budget &budget)
{
    const std::string out = child::runAndCollect({ffprobeProgram, "-v", "error", "-select_streams", "0", "-show_entries",
                                                  "packet=pts_time,duration_time", "-of", "csv=p=0", fileArgument(path)},
                                                 child::Channel::StandardOutput, budget)
                                .text;
    double summed = 0;
    double latestEnd = 0;
    for (const std::string &line : text::split(out, '\n')) {
        // Each line is "pts_time,duration_time"; a line without exactly two cells is skipped, and
        // an unreadable duration counts as 0.
        const std::vector<std::string> cells = text::split(text::trimmed(line), ',');
        if (cells.size() != 2)
            continue;
        const double length = text::toNumber(cells[1]).value_or(0);
        summed += length;
        if (const auto start = text::toNumber(cells[0]))
            latestEnd = std::max(latestEnd, *start + length);
    }
    // Takes the larger of the summed lengths and the latest packet end. For example, one-second
    // packets at 0 and 5 sum to 2, but the last one ends at 6, so the result is 6. A total of 0
    // gives none.
    const double seconds = std::max(summed, latestEnd);
    return seconds > 0 ? std::optional<double>(seconds) : std::nullopt;
}

} // namespace media
