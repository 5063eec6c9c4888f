#include "commandline.h"

#include "mediafacts.h"

#include <functional>

namespace command {
namespace {

void append(std::vector<std::string> &line, const std::vector<std::string> &more)
{
    line.insert(line.end(), more.begin(), more.end());
}

// The inputs, each with the cut that 'cutOf' gives for its index; the
// inputs' own stamps kept where a cut needs them.
std::vector<std::string> withInputs(const job::Job &job,
                                    const std::function<std::optional<cut::Cut>(size_t)> &cutOf)
{
    std::vector<std::string> line{media::ffmpegProgram, "-hide_banner", "-nostdin", "-y"};
    std::vector<std::string> inputs;
    bool keepStamps = false;
    for (size_t i = 0; i < job.inputs.size(); ++i) {
        const std::optional<cut::Cut> cut = cutOf(i);
        keepStamps = keepStamps || (cut && cut->keepsStamps);
        append(inputs, cut::inputOptions(job.inputs[i], cut));
        append(inputs, {"-i", media::fileArgument(job.inputs[i].path)});
    }
    if (keepStamps)
        append(line, cut::stampOptions());
    append(line, inputs);
    return line;
}

} // namespace

std::vector<std::string> plain(const job::Job &job, const std::optional<cut::Cut> &cut, const filters::Chain &chain,
                               const job::OutputTranslation &output)
{
    const bool videoDisabled = job::hasOutputOption(job, "-vn");
    std::vector<std::string> line = withInputs(job, [&](size_t i) { return i == 0 ? cut : std::nullopt; });
    if (!videoDisabled && (cut || !chain.empty()))
        append(line, {"-vf", chain.simpleGraph(cut ? cut::pictureFilter(*cut) : std::string())});
    if (cut)
        append(line, {"-af", cut::soundFilter(*cut)});
    append(line, output.arguments);
    if (!videoDisabled)
        append(line, {"-map", "0:V:0?"});
    append(line, {"-map", "0:a:0?", media::fileArgument(job.outputPath)});
    return line;
}

std::vector<std::string> merged(const job::Job &job, const std::vector<merge::Part> &parts, const std::string &graph,
                                bool audioOnly, const job::OutputTranslation &output)
{
    std::vector<std::string> line =
        withInputs(job, [&](size_t i) { return i < parts.size() ? parts[i].cut : std::nullopt; });
    append(line, {"-filter_complex", graph});
    if (!audioOnly)
        append(line, {"-map", "[v]"});
    append(line, {"-map", "[a]"});
    append(line, output.arguments);
    line.push_back(media::fileArgument(job.outputPath));
    return line;
}

} // namespace command
