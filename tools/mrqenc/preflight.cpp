#include "preflight.h"

#include "messages.h"
#include "devices/textutil.h"
#include "platform/regularfile/regularfile.h"

#include <algorithm>
#include <cmath>
#include <sys/stat.h>
#include <unistd.h>

namespace preflight {
namespace {

// What stands at an input's name, as the program's one check for a regular
// file finds it. A regular file is closed again at once: ffmpeg opens the
// input itself.
struct FoundInput {
    platform::FoundKind kind;
    bool readable;
};

FoundInput foundInput(const std::string &path)
{
    const platform::OpenedFile opened = platform::openRegularFile(path.c_str());
    if (opened.isOpen())
        close(opened.descriptor);
    return {opened.found, opened.isOpen()};
}

std::string notRegularFile(const std::string &path)
{
    return "input is not a regular file: " + messages::quoted(path);
}

bool isH263Size(const device::FrameSize &size)
{
    const device::FrameSize allowed[] = {{128, 96}, {176, 144}, {352, 288}, {704, 576}, {1408, 1152}};
    for (const device::FrameSize &one : allowed) {
        if (one.width == size.width && one.height == size.height)
            return true;
    }
    return false;
}

std::optional<double> rateValue(const std::string &rate)
{
    const std::vector<std::string> parts = text::split(rate, '/');
    const auto numerator = text::toNumber(parts[0]);
    const auto denominator = parts.size() == 2 ? text::toNumber(parts[1]) : std::optional<double>(1);
    if (parts.size() > 2 || !numerator || !denominator || *denominator == 0)
        return std::nullopt;
    return *numerator / *denominator;
}

bool isMpeg1FrameRate(double rate)
{
    const double standard[] = {24000.0 / 1001, 24, 25, 30000.0 / 1001, 30, 50, 60000.0 / 1001, 60};
    for (const double one : standard) {
        if (std::fabs(rate - one) < 0.001)
            return true;
    }
    return false;
}

} // namespace

std::optional<std::string> unusableInput(const job::Job &job)
{
    if (job.inputs.empty())
        return std::string("no input file given");
    for (const job::Input &input : job.inputs) {
        const FoundInput found = foundInput(input.path);
        if (found.kind == platform::FoundKind::Folder || found.kind == platform::FoundKind::OtherKind)
            return notRegularFile(input.path);
        if (!found.readable)
            return "input file missing: " + messages::quoted(text::baseName(input.path));
    }
    return std::nullopt;
}

std::optional<std::string> unusableOutputFolder(const std::string &outputPath)
{
    const std::string folder = text::folderOf(outputPath);
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return "output folder missing: " + messages::quoted(folder);
    if (access(folder.c_str(), W_OK | X_OK) != 0)
        return "output folder not writable: " + messages::quoted(folder);
    return std::nullopt;
}

std::optional<std::string> specialFileInput(const std::string &path)
{
    if (foundInput(path).kind != platform::FoundKind::OtherKind)
        return std::nullopt;
    return notRegularFile(path);
}

std::optional<std::string> watermarkProblem(filters::Chain &chain)
{
    if (!chain.watermark)
        return std::nullopt;
    const std::string found = filters::resolveWatermarkImage(chain.watermark->imagePath);
    if (found.empty())
        return "watermark image missing: " + messages::quoted(text::baseName(chain.watermark->imagePath));
    if (!filters::isGraphSafePath(found))
        return std::string("watermark image path holds filter-graph special characters");
    chain.watermark->imagePath = found;
    return std::nullopt;
}

std::optional<std::string> soundlessSources(const std::vector<media::Facts> &sources)
{
    const bool picturesOnly = !sources.empty() && std::all_of(sources.begin(), sources.end(), [](const media::Facts &facts) {
        return facts.hasVideo && !facts.hasAudio;
    });
    if (!picturesOnly)
        return std::nullopt;
    return std::string(sources.size() == 1 ? "the source has no sound" : "none of the sources has sound") +
           " to write into a sound-only file";
}

bool hasPictureLimits(const std::string &videoCodec)
{
    return videoCodec == "h263" || videoCodec == "mpeg1video";
}

std::optional<std::string> pictureLimit(const std::string &videoCodec, const Picture &picture)
{
    if (videoCodec == "h263" && picture.size && !isH263Size(*picture.size))
        return "H.263 takes only the sizes 128x96, 176x144, 352x288, 704x576 and 1408x1152, not " +
               std::to_string(picture.size->width) + "x" + std::to_string(picture.size->height);
    const auto rate = rateValue(picture.frameRate);
    if (videoCodec == "mpeg1video" && rate && !isMpeg1FrameRate(*rate))
        return "MPEG-1 takes only the standard frame rates (23.976, 24, 25, 29.97, 30, 50, 59.94, 60), not " +
               text::number(*rate);
    return std::nullopt;
}

} // namespace preflight
