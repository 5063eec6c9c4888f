#include "commandline.h"

#include "mediafacts.h"
#include "outputtime.h"

#include <algorithm>
#include <functional>

namespace command {
namespace {

using CutOf = std::function<std::optional<cut::Cut>(size_t)>;

void append(std::vector<std::string> &line, const std::vector<std::string> &more)
{
    line.insert(line.end(), more.begin(), more.end());
}

// Whether a cut that 'cutOf' gives for an input's index needs the inputs' own stamps kept.
bool keepsStamps(const job::Job &job, const CutOf &cutOf)
{
    for (size_t i = 0; i < job.inputs.size(); ++i) {
        const std::optional<cut::Cut> cut = cutOf(i);
        if (cut && cut->keepsStamps)
            return true;
    }
    return false;
}

// The inputs, each with the cut that 'cutOf' gives for its index; the
// inputs' own stamps kept where 'stampsKept'.
std::vector<std::string> withInputs(const job::Job &job, const CutOf &cutOf, bool stampsKept)
{
    std::vector<std::string> line{media::ffmpegProgram, "-hide_banner", "-nostdin", "-y"};
    if (stampsKept)
        append(line, cut::stampOptions());
    for (size_t i = 0; i < job.inputs.size(); ++i) {
        append(line, cut::inputOptions(job.inputs[i], cutOf(i)));
        append(line, {"-i", media::fileArgument(job.inputs[i].path)});
    }
    return line;
}

// A chain of filters, followed by 'teller' where the output's time is told.
std::string tellingWhere(bool timeTold, const std::string &chain, const std::string &teller)
{
    return timeTold ? chain + "," + teller : chain;
}

// The pad through which the graph's stream 'pad' leaves it: its own, or,
// where the output's time is told, one after the stage that tells it, which
// is added to the graph.
std::string outputPad(std::string &graph, bool timeTold, const std::string &pad, const std::string &teller)
{
    if (!timeTold)
        return "[" + pad + "]";
    const std::string told = "[told" + pad + "]";
    graph += ";[" + pad + "]" + teller + told;
    return told;
}

} // namespace

std::vector<std::string> plain(const job::Job &job, const std::optional<cut::Cut> &cut, const filters::Chain &chain,
                               const job::OutputTranslation &output)
{
    const bool videoDisabled = job::hasOutputOption(job, "-vn");
    const CutOf cutOf = [&](size_t i) { return i == 0 ? cut : std::nullopt; };
    const bool timeTold = keepsStamps(job, cutOf);
    std::vector<std::string> line = withInputs(job, cutOf, timeTold);
    if (!videoDisabled && (cut || !chain.empty())) {
        const std::string pictures = chain.simpleGraph(cut ? cut::pictureFilter(*cut) : std::string());
        append(line, {"-vf", tellingWhere(timeTold, pictures, outputtime::pictureTeller())});
    }
    if (cut)
        append(line, {"-af", tellingWhere(timeTold, cut::soundFilter(*cut), outputtime::soundTeller())});
    append(line, output.arguments);
    if (!videoDisabled)
        append(line, {"-map", "0:V:0?"});
    append(line, {"-map", "0:a:0?", media::fileArgument(job.outputPath)});
    return line;
}

std::vector<std::string> merged(const job::Job &job, const std::vector<merge::Part> &parts, const std::string &graph,
                                bool audioOnly, const job::OutputTranslation &output)
{
    const CutOf cutOf = [&](size_t i) { return i < parts.size() ? parts[i].cut : std::nullopt; };
    const bool timeTold = keepsStamps(job, cutOf);
    std::vector<std::string> line = withInputs(job, cutOf, timeTold);
    std::string joined = graph;
    const std::string picture =
        audioOnly ? std::string() : outputPad(joined, timeTold, "v", outputtime::pictureTeller());
    const std::string sound = outputPad(joined, timeTold, "a", outputtime::soundTeller());
    append(line, {"-filter_complex", joined});
    if (!audioOnly)
        append(line, {"-map", picture});
    append(line, {"-map", sound});
    append(line, output.arguments);
    line.push_back(media::fileArgument(job.outputPath));
    return line;
}

bool tellsOutputTime(const std::vector<std::string> &line)
{
    return std::find(line.begin(), line.end(), cut::stampOptions().front()) != line.end();
}

} // namespace command
