#include "encoder.h"

#include "amrnb.h"
#include "childprocess.h"
#include "commandline.h"
#include "devices/devicepreset.h"
#include "ffmpegconsole.h"
#include "inputcut.h"
#include "mediafacts.h"
#include "mergegraph.h"
#include "messages.h"
#include "outputcheck.h"
#include "preflight.h"
#include "probetext.h"
#include "rawstream.h"
#include "arguments/exitcodes.h"
#include "devices/textutil.h"

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <utility>

namespace encoder {
namespace {

// Below the converter's 30 s wait, so that a slow probe still reports.
constexpr std::chrono::seconds probeBudget{25};
constexpr std::chrono::seconds factsBudget{20};
// Describes a file in ffmpeg's words while loading a fraction of ffmpeg's libraries.
const char *const probeProgram = "mediaprobe";

int fail(const std::string &why)
{
    child::writeError(messages::failure(why));
    return 1;
}

// ffmpeg ended well, and its output stays, though it could not be checked.
int keptUnchecked(const std::string &why)
{
    child::writeError("mrqenc: " + why + "\n");
    return job::exitcode::outputUnchecked;
}

void warn(const std::vector<std::string> &warnings)
{
    std::string text;
    for (const std::string &warning : warnings)
        text += messages::warning(warning);
    child::writeError(text);
}

// The output options of a job whose sound the adapter encodes itself: ffmpeg
// hands it raw PCM instead.
job::OutputTranslation decoderOutput(const job::Job &job, const job::OutputTranslation &output)
{
    return amrnb::isAmrJob(job) ? amrnb::pcmOutput(output) : output;
}

// ffmpeg converts, or decodes for the adapter's own AMR-NB encoder; its end
// is this process's end. What it writes on standard error goes through 'console'.
int runFfmpeg(const job::Job &job, const std::vector<std::string> &commandLine, const job::OutputTranslation &output,
              FfmpegConsole &console)
{
    warn(output.warnings);
    const auto onError = [&](const char *data, size_t size) { console.take(data, size); };
    if (amrnb::isAmrJob(job))
        return amrnb::encode(commandLine, job.outputPath, amrnb::modeFor(job::outputValue(job, "-ab").value_or("")),
                             onError);
    const int status = child::run(commandLine, onError);
    if (status < 0)
        return fail("cannot start ffmpeg");
    return child::endAsChildEnded(status);
}

// What ffmpeg's console told of a clean run's output: its closing account,
// and a warning where it could not be read, so that the output is read instead.
std::optional<account::Written> accountOf(const FfmpegConsole &console)
{
    const std::optional<account::Written> written = console.written();
    if (!written)
        warn({"ffmpeg ended without a closing account that can be read: the converted file is read to check it"});
    return written;
}

// ffmpeg's run, and a clean one's output held to what it should hold.
// 'longestSeconds': how long the output can last, where its ranges tell it.
int convertAndCheck(const job::Job &job, const std::vector<std::string> &commandLine,
                    const job::OutputTranslation &output, const outputcheck::Wants &wants,
                    std::optional<double> longestSeconds)
{
    std::optional<outputtime::Reports> reports;
    if (command::tellsOutputTime(commandLine))
        reports.emplace(longestSeconds);
    FfmpegConsole console(std::move(reports), child::writeError);
    const int code = runFfmpeg(job, commandLine, output, console);
    if (code != 0)
        return code;
    if (const std::optional<std::string> &why = console.unfinishedWrite()) {
        child::writeError(messages::cannotWrite(job.outputPath, *why));
        return 1;
    }
    child::Budget budget(factsBudget);
    const outputcheck::Finding finding =
        outputcheck::check(job.outputPath, accountOf(console), console.reportedSeconds(), wants, budget);
    switch (finding.verdict) {
    case outputcheck::Finding::Verdict::Holds:
        return 0;
    case outputcheck::Finding::Verdict::FallsShort:
        return fail(finding.why);
    case outputcheck::Finding::Verdict::NotChecked:
        return keptUnchecked(finding.why);
    }
    return 0;
}

// Whether the job's output holds pictures: not when it is sound-only, nor
// when the adapter encodes its sound itself.
bool writesPictures(const job::Job &job)
{
    return !job::hasOutputOption(job, "-vn") && !amrnb::isAmrJob(job);
}

long long fileBytes(const std::string &path)
{
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? static_cast<long long>(info.st_size) : 0;
}

std::optional<device::FrameSize> sizeOption(const job::Job &job)
{
    const std::vector<std::string> parts = text::split(job::outputValue(job, "-s").value_or(""), 'x');
    if (parts.size() != 2 || !text::toCount(parts[0]) || !text::toCount(parts[1]))
        return std::nullopt;
    return device::FrameSize{static_cast<int>(*text::toCount(parts[0])), static_cast<int>(*text::toCount(parts[1]))};
}

// The facts of a job's first source: asked of the file at most once, and only
// when a check needs them, or known already.
class FirstSource {
public:
    explicit FirstSource(std::string path) : path(std::move(path)) {}
    explicit FirstSource(const media::Facts &known) : known(known) {}
    const media::Facts &facts()
    {
        if (!known) {
            child::Budget budget(factsBudget);
            known = media::factsOf(path, budget);
        }
        return *known;
    }

private:
    std::string path;
    std::optional<media::Facts> known;
};

// The picture the encoder gets; the source is asked only for what the job leaves open.
preflight::Picture pictureOf(const job::Job &job, std::optional<device::FrameSize> size, FirstSource &source)
{
    preflight::Picture picture{size ? size : sizeOption(job), job::outputValue(job, "-r").value_or("")};
    if (!picture.size || picture.frameRate.empty()) {
        const media::Facts &facts = source.facts();
        if (!picture.size && facts.width > 0)
            picture.size = device::FrameSize{facts.width, facts.height};
        if (picture.frameRate.empty())
            picture.frameRate = facts.frameRate;
    }
    return picture;
}

std::optional<std::string> pictureProblem(const job::Job &job, std::optional<device::FrameSize> size,
                                          FirstSource &source)
{
    const std::string codec = job::outputValue(job, "-vcodec").value_or("");
    if (job::hasOutputOption(job, "-vn") || !preflight::hasPictureLimits(codec))
        return std::nullopt;
    return preflight::pictureLimit(codec, pictureOf(job, size, source));
}

std::optional<std::string> commonProblem(const job::Job &job, const job::OutputTranslation &output)
{
    if (output.failure)
        return output.failure;
    if (auto unusable = preflight::unusableInput(job))
        return unusable;
    return preflight::unusableOutputFolder(job.outputPath);
}

// A sound-only merge of picture-only parts.
std::optional<std::string> soundProblem(const job::Job &job, const std::vector<merge::Part> &parts)
{
    if (!job::hasOutputOption(job, "-vn"))
        return std::nullopt;
    std::vector<media::Facts> sources;
    for (const merge::Part &part : parts)
        sources.push_back(part.facts);
    return preflight::soundlessSources(sources);
}

// The chain of one input, translated and with its watermark found; none
// when the output has no picture.
std::optional<std::string> inputChain(const job::Job &job, const job::Input &input, filters::Chain &chain,
                                      std::vector<std::string> &warnings)
{
    if (job::hasOutputOption(job, "-vn"))
        return std::nullopt;
    const filters::Translation translation = filters::translate(input.chain.value_or(""));
    if (translation.failure)
        return translation.failure;
    warnings.insert(warnings.end(), translation.warnings.begin(), translation.warnings.end());
    chain = translation.chain;
    return preflight::watermarkProblem(chain);
}

// The limits of the device preset the job names with "-fpre", if it names one.
std::optional<device::Limits> deviceLimitsOf(const job::Job &job)
{
    const std::optional<std::string> preset = job::outputValue(job, "-fpre");
    return preset ? device::read(*preset) : std::nullopt;
}

// A plain job's picture and options brought within the device's limits; the
// source is asked for what the job leaves open.
void fitPlainJob(const device::Limits &limits, const job::Job &job, FirstSource &source, filters::Chain &chain,
                 job::OutputTranslation &output)
{
    const media::Facts &facts = source.facts();
    const device::FrameSize size = chain.outputSize.value_or(device::FrameSize{facts.width, facts.height});
    if (const auto fitted = device::fittedFrameSize(limits, size))
        chain.scaleTo(*fitted);
    device::fitOutputOptions(limits, device::fittedFrameRate(limits, job::outputValue(job, "-r"), facts.frameRate),
                             output.arguments);
}

// A merge's common picture and options brought within the device's limits.
void fitMerge(const device::Limits &limits, merge::Picture &picture, job::OutputTranslation &output)
{
    if (const auto fitted = device::fittedFrameSize(limits, picture.size))
        picture.size = *fitted;
    const std::optional<std::string> rate = device::fittedFrameRate(limits, std::nullopt, picture.frameRate);
    if (rate)
        picture.frameRate = *rate;
    device::fitOutputOptions(limits, rate, output.arguments);
}

// An elementary video stream is counted in samples, begun while ffmpeg
// described the file when it opens with a start code; anything else is read
// packet by packet.
std::optional<double> measuredDuration(const std::string &path, const std::string &described,
                                       std::future<std::optional<rawstream::WindowCount>> &earlyCount,
                                       child::Budget &budget)
{
    if (const auto stream = rawstream::describedStream(described)) {
        const auto counted = earlyCount.valid() ? earlyCount.get() : rawstream::countWindows(path);
        if (counted) {
            if (const auto seconds = rawstream::durationSeconds(path, *stream, *counted))
                return seconds;
        }
    }
    return media::measuredDuration(path, budget);
}

// What a plain job's source holds, within its cut's range: told with the
// cut's seek, else asked of the file once, when the check first needs it.
class SourceContents {
public:
    SourceContents(const std::string &path, const std::optional<cut::Cut> &cut)
        : path(path), cut(cut), known(cut ? cut->source : std::nullopt)
    {
    }
    const std::optional<media::Contents> &contents()
    {
        if (!known && !asked) {
            asked = true;
            child::Budget budget(factsBudget);
            known = cut ? media::contentsWithin(path, cut->startMicroseconds, cut->endMicroseconds, budget)
                        : media::contentsOf(path, budget);
        }
        return known;
    }

private:
    std::string path;
    const std::optional<cut::Cut> &cut;
    std::optional<media::Contents> known;
    bool asked = false;
};

// What a plain job's output must hold: the source's pictures where the output
// takes pictures, and its sound where it has sound in the part converted.
// The job's own options answer first.
outputcheck::Wants plainJobWants(const job::Job &job, const std::optional<cut::Cut> &cut, SourceContents &source)
{
    return [&job, &cut, &source](outputcheck::Kind kind) -> std::optional<bool> {
        if (kind == outputcheck::Kind::Pictures && !writesPictures(job))
            return false;
        const std::optional<media::Contents> &contents = source.contents();
        if (!contents)
            return std::nullopt;
        if (kind == outputcheck::Kind::Pictures)
            return contents->picture;
        return cut ? contents->soundWithin : contents->sound;
    };
}

// What a merge's output must hold: the joined pictures unless it is
// sound-only, and sound where a source has any.
outputcheck::Wants mergeWants(const job::Job &job, const std::vector<merge::Part> &parts, bool audioOnly)
{
    const bool anySound =
        std::any_of(parts.begin(), parts.end(), [](const merge::Part &part) { return part.facts.hasAudio; });
    const bool pictures = !audioOnly && writesPictures(job);
    return [pictures, anySound](outputcheck::Kind kind) -> std::optional<bool> {
        return kind == outputcheck::Kind::Pictures ? pictures : anySound;
    };
}

// How long a plain job's output can last: its cut's range, where it has an end.
std::optional<double> rangeSeconds(const std::optional<cut::Cut> &cut)
{
    if (!cut || !cut->endMicroseconds)
        return std::nullopt;
    return static_cast<double>(*cut->endMicroseconds - cut->startMicroseconds) / 1e6;
}

// How long a merge's output can last: its parts' lengths together, where each is known.
std::optional<double> joinedSeconds(const std::vector<merge::Part> &parts)
{
    double seconds = 0;
    for (const merge::Part &part : parts) {
        if (part.seconds <= 0)
            return std::nullopt;
        seconds += part.seconds;
    }
    return seconds;
}

// What 'ask' tells of each input of the job, asked of a few inputs at once,
// each within a limit of its own.
template <typename Answer>
std::vector<Answer> askEachInput(const job::Job &job,
                                 const std::function<Answer(const job::Input &, child::Budget &)> &ask)
{
    constexpr size_t inputsAtOnce = 4;
    std::vector<Answer> answers;
    for (size_t first = 0; first < job.inputs.size(); first += inputsAtOnce) {
        std::vector<std::future<Answer>> asked;
        for (size_t i = first; i < std::min(first + inputsAtOnce, job.inputs.size()); ++i) {
            asked.push_back(std::async(std::launch::async, [&ask, &input = job.inputs[i]] {
                child::Budget budget(factsBudget);
                return ask(input, budget);
            }));
        }
        for (std::future<Answer> &answer : asked)
            answers.push_back(answer.get());
    }
    return answers;
}

// The cut of each input of a merge, looked for in a few inputs at once, one
// command keeping the stamps of all its inputs or of none. 'pictures':
// whether the output holds pictures (an input without any is cut by its
// sound all the same).
std::vector<std::optional<cut::Cut>> cutsOfInputs(const job::Job &job, bool pictures)
{
    std::vector<std::optional<cut::Cut>> cuts = askEachInput<std::optional<cut::Cut>>(
        job, [pictures](const job::Input &input, child::Budget &budget) { return cut::of(input, pictures, budget); });
    std::vector<std::optional<cut::Cut> *> together;
    for (std::optional<cut::Cut> &inputCut : cuts)
        together.push_back(&inputCut);
    cut::keepStampsTogether(together, [&](size_t i) {
        child::Budget budget(factsBudget);
        return cut::steadyFromItsBeginning(job.inputs[i], pictures, budget);
    });
    return cuts;
}

} // namespace

int probe(const std::string &path)
{
    if (auto special = preflight::specialFileInput(path))
        return fail(*special);
    child::Budget budget(probeBudget);
    const std::string shownPath = media::fileArgument(path);
    std::future<std::optional<rawstream::WindowCount>> earlyCount;
    if (rawstream::beginsWithStartCode(path))
        earlyCount = std::async(std::launch::async, rawstream::countWindows, path);
    const std::string described = child::runAndCollect({child::besideThisProgram(probeProgram), shownPath},
                                                       child::Channel::StandardError, budget)
                                      .text;
    probe::MeasuredFacts facts;
    if (probe::durationIsMissing(described)) {
        facts.durationSeconds = measuredDuration(path, described, earlyCount, budget);
        facts.fileBytes = fileBytes(path);
    }
    child::writeError(probe::normalise(described, shownPath, path, facts));
    return probe::describesInput(described) ? 0 : 1;
}

int convert(const std::vector<std::string> &arguments)
{
    const job::Job job = job::parse(arguments);
    job::OutputTranslation output = job::translateOutputOptions(job);
    if (auto problem = commonProblem(job, output))
        return fail(*problem);
    // A sound-only output of a picture-only source is not looked for here: the
    // converter knows it from the probe that listed the job, and ffmpeg says so too.
    FirstSource source(job.inputs.front().path);
    filters::Chain chain;
    if (auto problem = inputChain(job, job.inputs.front(), chain, output.warnings))
        return fail(*problem);
    if (const auto limits = deviceLimitsOf(job))
        fitPlainJob(*limits, job, source, chain, output);
    if (auto problem = pictureProblem(job, chain.outputSize, source))
        return fail(*problem);
    child::Budget cutBudget(factsBudget);
    const std::optional<cut::Cut> cut = cut::of(job.inputs.front(), writesPictures(job), cutBudget);
    SourceContents sourceContents(job.inputs.front().path, cut);
    return convertAndCheck(job, command::plain(job, cut, chain, decoderOutput(job, output)), output,
                           plainJobWants(job, cut, sourceContents), rangeSeconds(cut));
}

int merge(const std::vector<std::string> &arguments)
{
    const job::Job job = job::parse(arguments);
    job::OutputTranslation output = job::translateOutputOptions(job);
    if (auto problem = commonProblem(job, output))
        return fail(*problem);
    // The cuts are looked for while the inputs' facts are read.
    std::future<std::vector<std::optional<cut::Cut>>> cuts =
        std::async(std::launch::async, cutsOfInputs, std::cref(job), writesPictures(job));
    const std::vector<media::Facts> facts = askEachInput<media::Facts>(
        job, [](const job::Input &input, child::Budget &budget) { return media::factsOf(input.path, budget); });
    std::vector<merge::Part> parts(job.inputs.size());
    bool anyPicture = false;
    for (size_t i = 0; i < job.inputs.size(); ++i) {
        if (auto problem = inputChain(job, job.inputs[i], parts[i].chain, output.warnings))
            return fail(*problem);
        parts[i].facts = facts[i];
        parts[i].seconds = job::trimmedSeconds(job.inputs[i], parts[i].facts.durationSeconds);
        anyPicture = anyPicture || parts[i].facts.hasVideo;
    }
    const bool audioOnly = job::hasOutputOption(job, "-vn") || !anyPicture;
    if (auto problem = soundProblem(job, parts))
        return fail(*problem);
    merge::Picture picture =
        merge::commonPicture(job::outputValue(job, "-r"), parts, job::outputValue(job, "-vcodec").value_or(""));
    if (const auto limits = deviceLimitsOf(job))
        fitMerge(*limits, picture, output);
    FirstSource first(parts.front().facts);
    if (auto problem = pictureProblem(job, picture.size, first))
        return fail(*problem);
    const std::vector<std::optional<cut::Cut>> inputCuts = cuts.get();
    for (size_t i = 0; i < parts.size(); ++i)
        parts[i].cut = inputCuts[i];
    return convertAndCheck(
        job, command::merged(job, parts, merge::graph(parts, picture, audioOnly), audioOnly, decoderOutput(job, output)),
        output, mergeWants(job, parts, audioOnly), joinedSeconds(parts));
}

} // namespace encoder
