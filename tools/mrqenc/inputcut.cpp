#include "inputcut.h"

#include "arguments/grammar.h"
#include "devices/textutil.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cut {
namespace {

const char *const seekProgram = "mediaprobe";

std::optional<long long> microsecondsOf(const job::Input &input, const std::string &key)
{
    for (const job::Option &option : input.options) {
        if (option.key != key)
            continue;
        const std::optional<double> seconds = text::toSeconds(option.value.value_or(""));
        if (seconds && *seconds >= 0)
            return std::llround(*seconds * 1e6);
    }
    return std::nullopt;
}

// Microseconds as ffmpeg reads a time: "7.500000".
std::string secondsText(long long microseconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%06lld", microseconds / 1000000, microseconds % 1000000);
    return text;
}

// Where the input's clock starts for the command's filters: at the seek,
// unless the input's own stamps are kept, which count from its start.
long long clockOf(const Cut &cut)
{
    return cut.seekMicroseconds && !cut.keepsStamps ? *cut.seekMicroseconds : 0;
}

// The trim filter named 'name' for the range, with the stamps it lets
// through counted from the range's start.
std::string trimFilter(const std::string &name, const std::string &stamps, const Cut &cut)
{
    const long long start = cut.startMicroseconds - clockOf(cut);
    std::string filter = name + "=start=" + secondsText(start);
    if (cut.endMicroseconds)
        filter += ":end=" + secondsText(*cut.endMicroseconds - clockOf(cut));
    return filter + "," + stamps + "=PTS-" + secondsText(start) + "/TB";
}

std::optional<Cut> readFromBeginning(std::optional<Cut> cut)
{
    cut->seekMicroseconds.reset();
    cut->keepsStamps = false;
    return cut;
}

// mediaprobe's answer on where ffmpeg may seek the input for the range from
// 'from' to 'to'; none when it did not answer.
std::optional<std::string> seekAnswer(const job::Input &input, long long from, std::optional<long long> to,
                                      bool pictures, child::Budget &budget)
{
    std::vector<std::string> argv{child::besideThisProgram(seekProgram), "-seekpoint"};
    for (const std::string &bound : media::rangeArguments(from, to))
        argv.push_back(bound);
    argv.insert(argv.end(), {pictures ? "picture" : "sound", media::fileArgument(input.path)});
    const child::Collected answer = child::runAndCollect(argv, child::Channel::StandardOutput, budget);
    return answer.answered ? std::optional(answer.text) : std::nullopt;
}

bool hasLine(const std::string &text, const std::string &line)
{
    const std::vector<std::string> lines = text::split(text, '\n');
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

} // namespace

Cut parseSeekAnswer(const std::string &answer, long long start, std::optional<long long> end)
{
    Cut cut{start, end, std::nullopt, false, media::parseContents(answer), hasLine(answer, "steady-clock")};
    for (const std::string &line : text::split(answer, '\n')) {
        const std::vector<std::string> words = text::split(line, ' ');
        const std::optional<long long> seek = words.size() == 2 && words[0] == "seek"
                                                  ? text::toLongCount(words[1])
                                                  : std::nullopt;
        if (seek && *seek > 0 && *seek <= start)
            cut.seekMicroseconds = seek;
    }
    cut.keepsStamps = hasLine(answer, "keep-stamps") && cut.seekMicroseconds;
    return cut;
}

std::optional<Cut> of(const job::Input &input, bool pictures, child::Budget &budget)
{
    const std::optional<long long> start = microsecondsOf(input, job::grammar::trimStart);
    const std::optional<long long> length = microsecondsOf(input, job::grammar::trimDuration);
    if (!start && !length)
        return std::nullopt;
    const long long from = start.value_or(0);
    const std::optional<long long> to = length ? std::optional(from + *length) : std::nullopt;
    const Cut fromTheBeginning{from, to, std::nullopt, false, std::nullopt, std::nullopt};
    if (from == 0)
        return fromTheBeginning;
    const std::optional<std::string> answer = seekAnswer(input, from, to, pictures, budget);
    return answer ? parseSeekAnswer(*answer, from, to) : fromTheBeginning;
}

bool steadyFromItsBeginning(const job::Input &input, bool pictures, child::Budget &budget)
{
    const std::optional<std::string> answer = seekAnswer(input, 0, std::nullopt, pictures, budget);
    return answer && hasLine(*answer, "steady-clock");
}

void keepStampsTogether(const std::vector<std::optional<Cut> *> &cuts,
                        const std::function<bool(size_t)> &steadyFromItsBeginning)
{
    const auto needsThem = [](const std::optional<Cut> *cut) { return *cut && (*cut)->keepsStamps; };
    const auto mayKeepThem = [&](size_t index) {
        const std::optional<Cut> &cut = *cuts[index];
        if (cut && cut->seekMicroseconds)
            return true;
        return cut && cut->steadyClock ? *cut->steadyClock : steadyFromItsBeginning(index);
    };
    bool keep = std::any_of(cuts.begin(), cuts.end(), needsThem);
    for (size_t index = 0; keep && index < cuts.size(); ++index)
        keep = mayKeepThem(index);
    for (std::optional<Cut> *cut : cuts) {
        if (keep && *cut)
            (*cut)->keepsStamps = true;
        else if (needsThem(cut))
            *cut = readFromBeginning(*cut);
    }
}

std::vector<std::string> stampOptions()
{
    return {"-copyts", "-start_at_zero"};
}

std::vector<std::string> inputOptions(const job::Input &input, const std::optional<Cut> &cut)
{
    std::vector<std::string> options;
    for (const job::Option &option : input.options) {
        if (option.key == job::grammar::trimStart || option.key == job::grammar::trimDuration)
            continue;
        options.push_back(option.key);
        if (option.value)
            options.push_back(*option.value);
    }
    if (cut && cut->seekMicroseconds)
        options.insert(options.end(), {"-ss", secondsText(*cut->seekMicroseconds)});
    return options;
}

std::string pictureFilter(const Cut &cut)
{
    return trimFilter("trim", "setpts", cut);
}

std::string pacedPictureFilter(const Cut &cut, const std::string &frameRate)
{
    std::string filter = pictureFilter(cut) + "," + pacingFilter(frameRate);
    // A rate filter repeats the last picture up to where the trim ends its
    // stream, which in FFmpeg 5.1 is the last picture decoded: in a program
    // stream, whose sound is stored well behind its pictures, far past the
    // range's end. A rate filter after the join does so as well. Each picture
    // goes to the frame slot it falls in, so that the range's pictures keep
    // the slots before its end: the nearest slot would move a last picture
    // shown late in its frame to the end.
    if (cut.endMicroseconds)
        filter += ",trim=end=" + secondsText(*cut.endMicroseconds - cut.startMicroseconds);
    return filter;
}

std::string pacingFilter(const std::string &frameRate)
{
    return "fps=" + frameRate + ":round=down";
}

std::string soundFilter(const Cut &cut)
{
    // A sound that starts within the range is led in by silence, so that
    // picture and sound start together in every container.
    return trimFilter("atrim", "asetpts", cut) + ",aresample=first_pts=0";
}

} // namespace cut
