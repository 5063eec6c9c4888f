#include "inputcut.h"

#include "mediafacts.h"
#include "arguments/grammar.h"
#include "devices/textutil.h"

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

// Where mediaprobe finds that ffmpeg may seek; the beginning when it cannot tell in time.
long long seekPoint(const std::string &path, long long start, bool pictures, child::Clock::time_point deadline)
{
    const std::string answer = child::runAndCollect(
        {child::besideThisProgram(seekProgram), "-seekpoint", std::to_string(start), pictures ? "picture" : "sound",
         media::fileArgument(path)},
        child::Channel::StandardOutput, deadline);
    const std::optional<long> seek = text::toCount(text::trimmed(answer));
    return seek && *seek <= start ? *seek : 0;
}

std::string trimFilter(const std::string &name, const std::string &stamps, const Cut &cut)
{
    std::string filter = name + "=start=" + secondsText(cut.dropMicroseconds);
    if (cut.keepMicroseconds)
        filter += ":duration=" + secondsText(*cut.keepMicroseconds);
    return filter + "," + stamps + "=PTS-STARTPTS";
}

} // namespace

std::optional<Cut> of(const job::Input &input, bool pictures, child::Clock::time_point deadline)
{
    const std::optional<long long> start = microsecondsOf(input, job::grammar::trimStart);
    const std::optional<long long> length = microsecondsOf(input, job::grammar::trimDuration);
    if (!start && !length)
        return std::nullopt;
    Cut cut;
    cut.keepMicroseconds = length;
    if (start && *start > 0) {
        cut.seekMicroseconds = seekPoint(input.path, *start, pictures, deadline);
        cut.dropMicroseconds = *start - cut.seekMicroseconds;
    }
    return cut;
}

double startSeconds(const std::optional<Cut> &cut)
{
    return cut ? static_cast<double>(cut->seekMicroseconds + cut->dropMicroseconds) / 1e6 : 0;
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
    if (cut && cut->seekMicroseconds > 0)
        options.insert(options.end(), {"-ss", secondsText(cut->seekMicroseconds)});
    return options;
}

std::vector<std::string> outputOptions(const Cut &cut)
{
    std::vector<std::string> options;
    if (cut.dropMicroseconds > 0)
        options.insert(options.end(), {"-ss", secondsText(cut.dropMicroseconds)});
    if (cut.keepMicroseconds)
        options.insert(options.end(), {"-t", secondsText(*cut.keepMicroseconds)});
    return options;
}

std::string pictureFilter(const Cut &cut)
{
    return trimFilter("trim", "setpts", cut);
}

std::string soundFilter(const Cut &cut)
{
    return trimFilter("atrim", "asetpts", cut);
}

} // namespace cut
