#include "outputoptions.h"

#include "messages.h"
#include "arguments/grammar.h"
#include "devices/textutil.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <set>

namespace job {
namespace {

class OutputTranslator {
public:
    explicit OutputTranslator(const Job &job)
        : job(job)
        , videoDisabled(hasOutputOption(job, "-vn"))
    {
    }

    OutputTranslation run()
    {
        for (const Option &option : job.outputOptions)
            translate(option);
        playablePictureFormat();
        indexAtFront();
        return result;
    }

private:
    void keep(const std::string &key, const std::optional<std::string> &value)
    {
        result.arguments.push_back(key);
        if (value)
            result.arguments.push_back(*value);
    }

    void drop(const std::string &what, const std::string &value)
    {
        result.warnings.push_back("ignoring " + what + " " + messages::quoted(value));
    }

    void translate(const Option &option)
    {
        const std::string &key = option.key;
        const std::string value = option.value.value_or("");
        if (grammar::isCrop(key))
            return;
        if (key == "-b:v" || key == "-ab")
            return bitrate(key == "-b:v" ? "-b:v" : "-b:a", value);
        if (key == "-r")
            return isUsableFrameRate(value) ? keep(key, exactFrameRate(value)) : drop("frame rate", value);
        if (key == "-aspect")
            return aspect(value);
        if (key == "-vcodec")
            return videoCodec(option);
        if (key == "-acodec")
            return audioCodec(value);
        if (key == "-ac")
            return value == "1" || value == "2" || value == "6" ? keep(key, value) : drop("channel count", value);
        if (key == "-ar")
            return text::toCount(value).value_or(0) > 0 ? keep(key, value) : drop("sample rate", value);
        if (key == "-fpre")
            return preset(value);
        keep(key, option.value);
    }

    void bitrate(const std::string &key, const std::string &value)
    {
        if (const auto kilobits = kilobitsText(value))
            keep(key, *kilobits);
        else
            drop(key == "-b:v" ? "video bitrate" : "audio bitrate", value);
    }

    void aspect(const std::string &value)
    {
        if (!value.empty() && value != "0:0" && !videoDisabled)
            keep("-aspect", value);
    }

    void videoCodec(const Option &option)
    {
        if (!option.value) {
            result.warnings.push_back("no video codec given, using the container's default");
            return;
        }
        if (*option.value == "msmpeg4v1") {
            result.failure = "this ffmpeg has no MS-MPEG-4 v1 encoder";
            return;
        }
        keep("-vcodec", option.value);
    }

    void audioCodec(const std::string &value)
    {
        if (value.empty())
            return;
        if (value == "libfaac")
            return keep("-acodec", "aac");
        // AMR-NB is encoded by the adapter itself, into .amr files only.
        if (value == "libopencore_amrnb" && !text::endsWith(text::lowered(job.outputPath), ".amr")) {
            result.warnings.push_back("AMR-NB is written to .amr files only, using AAC audio");
            return keep("-acodec", "aac");
        }
        keep("-acodec", value);
    }

    // Device codecs are written as 8-bit 4:2:0, the one picture format their
    // players all decode, whatever the source holds (10-bit, 4:2:2, 4:4:4),
    // unless the list names a picture format itself.
    void playablePictureFormat()
    {
        static const std::set<std::string> deviceCodecs = {"libx264", "mpeg4", "libxvid", "msmpeg4", "msmpeg4v2",
                                                           "mpeg1video", "mpeg2video", "wmv1", "wmv2", "h263",
                                                           "h263p", "flv"};
        const std::optional<std::string> codec = outputValue(job, "-vcodec");
        if (videoDisabled || !codec || !deviceCodecs.count(*codec) || hasOutputOption(job, "-pix_fmt"))
            return;
        keep("-pix_fmt", std::string("yuv420p"));
    }

    // MP4-family outputs get their index at the front, so that they play
    // while they are still being copied or downloaded.
    void indexAtFront()
    {
        static const std::vector<std::string> endings = {".mp4", ".mov", ".m4v", ".3gp"};
        const std::string path = text::lowered(job.outputPath);
        const bool mp4Family = std::any_of(endings.begin(), endings.end(),
                                           [&](const std::string &ending) { return text::endsWith(path, ending); });
        if (mp4Family && !hasOutputOption(job, "-movflags"))
            keep("-movflags", std::string("+faststart"));
    }

    void preset(const std::string &value)
    {
        static const std::regex x264Preset(R"(^libx264-([A-Za-z0-9]+)\.ffpreset$)");
        std::smatch name;
        const std::string fileName = text::baseName(value);
        if (std::regex_match(fileName, name, x264Preset))
            keep("-preset", name.str(1));
        else
            keep("-fpre", value);
    }

    const Job &job;
    const bool videoDisabled;
    OutputTranslation result;
};

} // namespace

OutputTranslation translateOutputOptions(const Job &job)
{
    return OutputTranslator(job).run();
}

std::optional<std::string> kilobitsText(const std::string &bitrate)
{
    static const std::regex pattern(R"(^\s*(\d+(?:\.\d+)?)\s*([kKmM]?)\s*(?:bps|b/s)?\s*$)");
    std::smatch parts;
    if (!std::regex_match(bitrate, parts, pattern))
        return std::nullopt;
    double kilobits = *text::toNumber(parts.str(1));
    if (parts.str(2) == "M" || parts.str(2) == "m")
        kilobits *= 1000;
    if (kilobits <= 0)
        return std::nullopt;
    const double whole = std::round(kilobits);
    return (std::fabs(kilobits - whole) < 1e-9 ? std::to_string(static_cast<long long>(whole)) : text::number(kilobits)) + "k";
}

bool isUsableFrameRate(const std::string &rate)
{
    const std::vector<std::string> parts = text::split(rate, '/');
    if (parts.size() > 2)
        return false;
    const auto numerator = text::toNumber(parts[0]);
    const auto denominator = parts.size() == 2 ? text::toNumber(parts[1]) : std::optional<double>(1);
    if (!numerator || !denominator || *denominator <= 0)
        return false;
    const double value = *numerator / *denominator;
    return value > 0 && value <= 240;
}

std::string exactFrameRate(const std::string &rate)
{
    const std::optional<double> value = rate.find('/') == std::string::npos ? text::toNumber(rate) : std::nullopt;
    if (!value)
        return rate;
    const double whole = std::round(*value * 1.001);
    const bool roundedNtsc = std::fabs(*value - whole) > 0.01 && std::fabs(*value - whole / 1.001) < 0.002;
    return roundedNtsc ? text::number(whole * 1000) + "/1001" : rate;
}

} // namespace job
