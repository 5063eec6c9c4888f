#pragma once
// The ffmpeg command lines of a plain job and of a merge.
#include "filterchain.h"
#include "inputcut.h"
#include "mergegraph.h"
#include "outputoptions.h"

#include <optional>
#include <string>
#include <vector>

namespace command {

// ffmpeg (keeping the input's own stamps where the cut needs them), its
// input with its own options and its cut's seek, the -vf chain right after
// the input path, led by the cut's filter (left out when empty or with -vn),
// the cut's filter of the sound, the translated output options, the first
// picture and sound streams mapped (cover art skipped), the output. Where the
// stamps are kept, each chain ends in the stage that tells the output's time
// (see outputtime.h).
std::vector<std::string> plain(const job::Job &job, const std::optional<cut::Cut> &cut, const filters::Chain &chain,
                               const job::OutputTranslation &output);

// ffmpeg (keeping the inputs' own stamps where their cuts need them), every
// input with its own options and the seek of its part's cut,
// the merge graph (which cuts each part), its [v] and [a] mapped (where the
// stamps are kept, through the stages that tell the output's time), the
// translated output options, the output.
std::vector<std::string> merged(const job::Job &job, const std::vector<merge::Part> &parts, const std::string &graph,
                                bool audioOnly, const job::OutputTranslation &output);

// Whether the command's reports count their time from their first one, so
// that its filters tell the output's time instead: it keeps its inputs' own stamps.
bool tellsOutputTime(const std::vector<std::string> &line);

} // namespace command
