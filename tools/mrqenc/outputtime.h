#pragma once
// The output's own time in ffmpeg's reports ("time=") where ffmpeg keeps its
// inputs' stamps ("-copyts"): there it counts its reports' time from what the
// output had reached by its first report after the output's start, which it
// leaves out, so that every later report falls short of the output's time by
// as much, the more the faster the run. The output's filters tell the time
// instead: a last stage on each of its streams writes the end of every frame
// it passes, on the output's time line, as a number on a line of its own on
// standard error (libavutil's print()). Those lines are taken out of ffmpeg's
// text, and the furthest time they told stands in each report in place of
// ffmpeg's.
#include <optional>
#include <string>

namespace outputtime {

// The last stage of a picture's filters and of a sound's filters that tells
// the end of each of their frames.
std::string pictureTeller();
std::string soundTeller();

// The seconds of a report's "time=HH:MM:SS.hh"; none when the line has none
// that can be read.
std::optional<double> reportedSeconds(const std::string &line);

// ffmpeg's reports with the time the output's filters told.
class Reports {
public:
    // 'longestSeconds': how long the output can last, where that is known: a
    // frame that ffmpeg takes from its filters after their end but does not
    // write may tell a later time.
    explicit Reports(std::optional<double> longestSeconds);

    // One line of ffmpeg's text, with its end ('\r' or '\n'). Returns false
    // for a time told, which is not passed on; a report gets the furthest time
    // told so far in place of ffmpeg's.
    bool take(std::string &line);

private:
    std::optional<double> longest;
    double furthest = 0;
};

} // namespace outputtime
