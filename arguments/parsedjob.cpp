#include "parsedjob.h"

#include "grammar.h"
#include "devices/textutil.h"

#include <algorithm>

namespace job {

namespace {

std::vector<Option> options(const std::vector<std::string> &tokens)
{
    std::vector<Option> result;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const std::string &name = tokens[i];
        const bool hasNext = i + 1 < tokens.size();
        if (name == grammar::videoCodec) {
            // A codec name follows, or nothing usable: an option or "".
            if (hasNext && !text::startsWith(tokens[i + 1], "-"))
                result.push_back({name, tokens[++i].empty() ? std::nullopt : std::optional(tokens[i])});
            else
                result.push_back({name, std::nullopt});
        } else if (grammar::takesValue(name) && hasNext) {
            result.push_back({name, tokens[++i]});
        } else {
            result.push_back({name, std::nullopt});
        }
    }
    return result;
}

// A start at the file's beginning needs no seek. ffmpeg reads nothing at all
// after a seek that fails, and a seek fails in a file whose index is missing,
// such as a recording cut short: such a start is left out.
bool seeksToTheStart(const Option &option)
{
    return option.key == grammar::trimStart && text::toSeconds(option.value.value_or("")) == 0.0;
}

} // namespace

Job parse(const std::vector<std::string> &arguments)
{
    Job job;
    if (arguments.empty())
        return job;
    job.merge = arguments.front() == grammar::merge;
    job.outputPath = arguments.back();
    // A lone "-si" is the output path as well: there is nothing between them.
    const size_t firstToken = std::min<size_t>(job.merge ? 1 : 0, arguments.size() - 1);
    const std::vector<std::string> tokens(arguments.begin() + static_cast<long>(firstToken), arguments.end() - 1);

    std::vector<Option> pending;
    std::optional<std::string> pendingChain;
    for (const Option &option : options(tokens)) {
        if (option.key == grammar::input) {
            job.inputs.push_back({pending, option.value.value_or(""), pendingChain});
            pending.clear();
            pendingChain.reset();
        } else if (option.key == grammar::videoFilter) {
            if (!job.merge && !job.inputs.empty())
                job.inputs.back().chain = option.value;
            else
                pendingChain = option.value;
        } else if (option.key != grammar::outputStart && option.key != grammar::merge && !seeksToTheStart(option)) {
            pending.push_back(option);
        }
    }
    job.outputOptions = pending;
    return job;
}

std::optional<std::string> outputValue(const Job &job, const std::string &key)
{
    for (const Option &option : job.outputOptions) {
        if (option.key == key)
            return option.value;
    }
    return std::nullopt;
}

bool hasOutputOption(const Job &job, const std::string &key)
{
    return std::any_of(job.outputOptions.begin(), job.outputOptions.end(),
                       [&](const Option &option) { return option.key == key; });
}

double trimmedSeconds(const Input &input, double fileSeconds)
{
    double seconds = fileSeconds;
    for (const Option &option : input.options) {
        const auto value = text::toSeconds(option.value.value_or(""));
        if (option.key == grammar::trimStart && value)
            seconds -= *value;
    }
    for (const Option &option : input.options) {
        const auto value = text::toSeconds(option.value.value_or(""));
        if (option.key == grammar::trimDuration && value)
            seconds = std::min(seconds, *value);
    }
    return std::max(0.0, seconds);
}

} // namespace job
