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

} // namespace

Cut parseSeekAnswer(const std::string &answer, long long start, std::optional<long long> end)
{
    Cut cut{start, end, std::nullopt, false, media::parseContents(answer)};
    for (const std::string &line : text::split(answer, '\n')) {
        const std::vector<std::string> words = text::split(line, ' ');
        const std::optional<long long> seek = words.size() == 2 && words[0] == "seek"
                                                  ? text::toLongCount(words[1])
                                                  : std::nullopt;
        if (seek && *seek > 0 && *seek <= start)
            cut.seekMicroseconds = seek;
        cut.keepsStamps = cut.keepsStamps || line == "keep-stamps";
    }
    cut.keepsStamps = cut.keepsStamps && cut.seekMicroseconds;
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
    const Cut fromTheBeginning{from, to, std::nullopt, false, std::nullopt};
    if (from == 0)
        return fromTheBeginning;
    std::vector<std::string> argv{child::besideThisProgram(seekProgram), "-seekpoint"};
    for (const std::string &bound : media::rangeArguments(from, to))
        argv.push_back(bound);
    argv.insert(argv.end(), {pictures ? "picture" : "sound", media::fileArgument(input.path)});
    const child::Collected answer = child::runAndCollect(argv, child::Channel::StandardOutput, budget);
    return answer.answered ? parseSeekAnswer(answer.text, from, to) : fromTheBeginning;
}

void keepStampsTogether(const std::vector<std::optional<Cut> *> &cuts)
{
    const auto needsThem = [](const std::optional<Cut> *cut) { return *cut && (*cut)->keepsStamps; };
    const auto sought = [](const std::optional<Cut> *cut) { return *cut && (*cut)->seekMicroseconds; };
    const bool keep = std::any_of(cuts.begin(), cuts.end(), needsThem) && std::all_of(cuts.begin(), cuts.end(), sought);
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

std::string soundFilter(const Cut &cut)
{
    // A sound that starts within the range is led in by silence, so that
    // picture and sound start together in every container.
    return trimFilter("atrim", "asetpts", cut) + ",aresample=first_pts=0";
}

} // namespace cut
