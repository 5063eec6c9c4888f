#pragma once
// The ffmpeg command lines of a plain job and of a merge.
#include "filterchain.h"
#include "outputoptions.h"

#include <string>
#include <vector>

namespace command {

// ffmpeg, its inputs with their own options, the -vf chain right after the
// input path (left out when empty or with -vn), the translated output options,
// the first picture and sound streams mapped (cover art skipped), the output.
std::vector<std::string> plain(const job::Job &job, const filters::Chain &chain, const job::OutputTranslation &output);

// ffmpeg, every input with its own options, the merge graph, its [v] and [a]
// mapped, the translated output options, the output.
std::vector<std::string> merged(const job::Job &job, const std::string &graph, bool audioOnly,
                                const job::OutputTranslation &output);

} // namespace command
