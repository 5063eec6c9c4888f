#pragma once
// What ffprobe tells about one input file, for the merge graph and the checks.
#include "childprocess.h"

#include <optional>
#include <string>
#include <vector>

namespace media {

extern const char *const ffmpegProgram;
extern const char *const ffprobeProgram;

// The name to hand to ffmpeg for a file: relative names get the "file:" protocol,
// so that a name such as "concat:a|b" or "-x.mp4" stays a plain file.
std::string fileArgument(const std::string &path);

struct Facts {
    bool hasVideo = false; // a real picture stream, not cover art
    bool hasAudio = false;
    double durationSeconds = 0;
    int width = 0;  // as shown: a quarter turn of the display matrix swaps the sides
    int height = 0;
    std::string frameRate;    // as ffprobe gives it, e.g. "25/1"
    std::string sampleAspect; // as ffprobe gives it, e.g. "4:3" (turned with the picture); "0:1" or "N/A" when unknown
};

Facts factsOf(const std::string &path, child::Budget &budget);

// ffprobe's "key=value" lines read into facts; exposed for the tests.
Facts parseFacts(const std::string &ffprobeText);

// What a file holds, as mediaprobe reads it.
struct Contents {
    bool picture = false;     // its first picture stream (cover art aside) holds a picture
    bool sound = false;       // its first sound stream holds sound
    bool soundWithin = false; // and holds it within the range asked about
};

// mediaprobe's lines on what a file holds read into contents.
Contents parseContents(const std::string &mediaprobeText);

// What the file holds; none when mediaprobe could not tell within the budget.
std::optional<Contents> contentsOf(const std::string &path, child::Budget &budget);
// The same, with the sound within the range from 'start' to 'end' (none: to
// the file's end), in microseconds after the file's start.
std::optional<Contents> contentsWithin(const std::string &path, long long start, std::optional<long long> end,
                                       child::Budget &budget);

// The arguments that give mediaprobe a range.
std::vector<std::string> rangeArguments(long long start, std::optional<long long> end);

// The length of a stream whose container does not say, read packet by packet without decoding.
std::optional<double> measuredDuration(const std::string &path, child::Budget &budget);

} // namespace media
