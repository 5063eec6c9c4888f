#include "commandline.h"

#include "mediafacts.h"

namespace command {
namespace {

std::vector<std::string> withInputs(const job::Job &job)
{
    std::vector<std::string> line{media::ffmpegProgram, "-hide_banner", "-nostdin", "-y"};
    for (const job::Input &input : job.inputs) {
        for (const job::Option &option : input.options) {
            line.push_back(option.key);
            if (option.value)
                line.push_back(*option.value);
        }
        line.push_back("-i");
        line.push_back(media::fileArgument(input.path));
    }
    return line;
}

void append(std::vector<std::string> &line, const std::vector<std::string> &more)
{
    line.insert(line.end(), more.begin(), more.end());
}

} // namespace

std::vector<std::string> plain(const job::Job &job, const filters::Chain &chain, const job::OutputTranslation &output)
{
    const bool videoDisabled = job::hasOutputOption(job, "-vn");
    std::vector<std::string> line = withInputs(job);
    if (!chain.empty() && !videoDisabled)
        append(line, {"-vf", chain.simpleGraph()});
    append(line, output.arguments);
    if (!videoDisabled)
        append(line, {"-map", "0:V:0?"});
    append(line, {"-map", "0:a:0?", media::fileArgument(job.outputPath)});
    return line;
}

std::vector<std::string> merged(const job::Job &job, const std::string &graph, bool audioOnly,
                                const job::OutputTranslation &output)
{
    std::vector<std::string> line = withInputs(job);
    append(line, {"-filter_complex", graph});
    if (!audioOnly)
        append(line, {"-map", "[v]"});
    append(line, {"-map", "[a]"});
    append(line, output.arguments);
    line.push_back(media::fileArgument(job.outputPath));
    return line;
}

} // namespace command
