#pragma once
// A trimmed input ("-ss" and "-t" before its "-i") is cut after decoding, the
// same way in every container: ffmpeg seeks the input only as far back as
// mediaprobe finds the pictures (or, without pictures, the sound) whole from
// the trim's start on, decodes from there, and its filters keep the frames
// of the trim's range, each stream on the input's own clock, so that a sound
// that starts late or ends early keeps its place (one that starts late is led
// in by silence). Where no such seek is found the input is read from its
// beginning.
#include "childprocess.h"
#include "mediafacts.h"
#include "arguments/parsedjob.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cut {

struct Cut {
    long long startMicroseconds = 0;          // the trim's range on the input's own clock
    std::optional<long long> endMicroseconds; // none: to the input's end
    std::optional<long long> seekMicroseconds; // ffmpeg's seek before the input; none: from its beginning
    bool keepsStamps = false; // the seek holds only where ffmpeg keeps the input's own stamps ("-copyts")
    std::optional<media::Contents> source; // what the input holds within the range, told with the seek
    // Whether the input's own stamps are those of a read from its beginning,
    // so that it may be read from there while ffmpeg keeps them; none: not asked.
    std::optional<bool> steadyClock;
};

// The cut of a trimmed input; none for an input without a trim. 'pictures':
// whether the output holds pictures, which then must be whole from the start.
std::optional<Cut> of(const job::Input &input, bool pictures, child::Budget &budget);

// mediaprobe's answer for a seek read into the cut from 'start' to 'end'.
Cut parseSeekAnswer(const std::string &answer, long long start, std::optional<long long> end);

// Whether the input, read from its beginning, may keep its own stamps: asked
// of mediaprobe; not where it cannot tell within the budget.
bool steadyFromItsBeginning(const job::Input &input, bool pictures, child::Budget &budget);

// One command keeps the stamps of all its inputs or of none. It keeps them
// where a seek needs them and every other input either is sought or is read
// from its beginning on a steady clock ('steadyFromItsBeginning' is asked,
// with the input's index, where its cut does not tell); otherwise the inputs
// whose seeks need them are read from their beginnings.
void keepStampsTogether(const std::vector<std::optional<Cut> *> &cuts,
                        const std::function<bool(size_t)> &steadyFromItsBeginning);

// ffmpeg's options that keep the input's own stamps, counted from its start.
std::vector<std::string> stampOptions();
// The input's own options without its trim, and with the cut's seek.
std::vector<std::string> inputOptions(const job::Input &input, const std::optional<Cut> &cut);
// The filters that keep the cut's range of an input's picture and of its sound.
std::string pictureFilter(const Cut &cut);
std::string soundFilter(const Cut &cut);
// The picture filter, the range's pictures then brought to 'frameRate'
// ("N/D"), each to the frame slot it falls in, and no longer than the range.
std::string pacedPictureFilter(const Cut &cut, const std::string &frameRate);
// Pictures brought to 'frameRate' as pacedPictureFilter brings them.
std::string pacingFilter(const std::string &frameRate);

} // namespace cut
