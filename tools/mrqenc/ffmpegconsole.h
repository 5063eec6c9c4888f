#pragma once
// ffmpeg's standard error as it comes: passed on to this process's own line
// by line (where the command's filters tell the output's time, with that time
// in ffmpeg's reports; see outputtime.h), and read for what ffmpeg says at the
// end of its run: its closing account, the time of its last report, and a
// write of the output it could not finish. ffmpeg 5.1 ends well when writing
// the output's end fails ("Error writing trailer of OUT: No space left on
// device"), or closing it ("Error closing file OUT: ..."), though what it
// leaves does not play.
#include "finalaccount.h"
#include "outputtime.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

class FfmpegConsole {
public:
    using PassOn = std::function<void(const std::string &)>;

    // 'reports': the time in ffmpeg's reports, where the command's filters
    // tell it; 'passOn' writes what is passed on (to this process's standard error).
    FfmpegConsole(std::optional<outputtime::Reports> reports, PassOn passOn);

    // The next piece of ffmpeg's standard error; an empty piece marks its end,
    // where what is left of its last line is passed on.
    void take(const char *data, size_t size);

    // ffmpeg's closing account, when it ended with one that could be read.
    std::optional<account::Written> written() const { return account.written(); }
    // The time of the last report passed on: how long the output lasts once ffmpeg has ended.
    std::optional<double> reportedSeconds() const { return lastReported; }
    // Why ffmpeg could not finish writing the output, in its words ("No space
    // left on device"); none when it said nothing of the kind.
    const std::optional<std::string> &unfinishedWrite() const { return writeFailure; }

private:
    // Returns whether the line is passed on.
    bool takeLine(std::string &line);

    PassOn passOn;
    std::optional<outputtime::Reports> reports;
    account::Reader account;
    std::string pending; // the start of a line whose end has not come yet
    std::optional<double> lastReported;
    std::optional<std::string> writeFailure;
};
