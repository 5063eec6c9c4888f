#include "ffmpegconsole.h"

#include "devices/textutil.h"

#include <utility>

namespace {

// ffmpeg 5.1's words where it could not finish writing an output, followed by
// the output's name, ": " and the reason.
const char *const unfinishedWriteBeginnings[] = {"Error writing trailer of ", "Error closing file "};

// The reason at the end of such a line: the system's words hold no ": ".
std::optional<std::string> unfinishedWriteReason(const std::string &line)
{
    for (const char *beginning : unfinishedWriteBeginnings) {
        if (!text::startsWith(line, beginning))
            continue;
        const size_t colon = line.rfind(": ");
        return text::trimmed(colon == std::string::npos ? line : line.substr(colon + 2));
    }
    return std::nullopt;
}

} // namespace

FfmpegConsole::FfmpegConsole(std::optional<outputtime::Reports> reports, PassOn passOn)
    : passOn(std::move(passOn)), reports(std::move(reports))
{
}

void FfmpegConsole::take(const char *data, size_t size)
{
    pending.append(data, size);
    std::string passed;
    size_t begin = 0;
    while (begin < pending.size()) {
        const size_t end = pending.find_first_of("\r\n", begin);
        if (end == std::string::npos && size != 0)
            break;
        const size_t next = end == std::string::npos ? pending.size() : end + 1;
        std::string line = pending.substr(begin, next - begin);
        if (takeLine(line))
            passed += line;
        begin = next;
    }
    pending.erase(0, begin);
    if (!passed.empty())
        passOn(passed);
}

bool FfmpegConsole::takeLine(std::string &line)
{
    if (reports && !reports->take(line))
        return false;
    account.feed(line.data(), line.size());
    if (const std::optional<double> seconds = outputtime::reportedSeconds(line))
        lastReported = seconds;
    if (!writeFailure)
        writeFailure = unfinishedWriteReason(line);
    return true;
}
