#include "devices/devicepreset.h"

#include "devices/textutil.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numeric>
#include <sstream>

namespace device {
namespace {

std::optional<long> wholeNumber(const std::string &value)
{
    return text::toCount(value);
}

std::optional<FrameSize> frameSize(const std::string &value)
{
    const std::vector<std::string> sides = text::split(value, 'x');
    if (sides.size() != 2 || !text::toCount(sides[0]) || !text::toCount(sides[1]))
        return std::nullopt;
    return FrameSize{static_cast<int>(*text::toCount(sides[0])), static_cast<int>(*text::toCount(sides[1]))};
}

// "N/D" or a number as frames per second.
std::optional<double> rateValue(const std::string &rate)
{
    const std::vector<std::string> parts = text::split(rate, '/');
    const auto numerator = text::toNumber(parts[0]);
    const auto denominator = parts.size() == 2 ? text::toNumber(parts[1]) : std::optional<double>(1);
    if (parts.size() > 2 || !numerator || !denominator || *numerator <= 0 || *denominator <= 0)
        return std::nullopt;
    return *numerator / *denominator;
}

// Where 'key' stands among the options; arguments.size() when it is missing.
size_t optionAt(const std::vector<std::string> &arguments, const std::string &key)
{
    return static_cast<size_t>(std::find(arguments.begin(), arguments.end(), key) - arguments.begin());
}

bool hasOption(const std::vector<std::string> &arguments, const std::string &key)
{
    return optionAt(arguments, key) < arguments.size();
}

std::optional<std::string> valueOf(const std::vector<std::string> &arguments, const std::string &key)
{
    const size_t at = optionAt(arguments, key);
    if (at + 1 >= arguments.size())
        return std::nullopt;
    return arguments[at + 1];
}

void setOption(std::vector<std::string> &arguments, const std::string &key, const std::string &value)
{
    const size_t at = optionAt(arguments, key);
    if (at + 1 < arguments.size()) {
        arguments[at + 1] = value;
        return;
    }
    arguments.push_back(key);
    arguments.push_back(value);
}

// The largest when 'current' is missing or above it; nothing when it stays.
std::optional<long> capped(std::optional<double> current, long largest)
{
    if (current && *current <= largest)
        return std::nullopt;
    return largest;
}

// The option's number ("512k" reads 512); nothing when it is missing or unreadable.
std::optional<double> optionNumber(const std::vector<std::string> &arguments, const std::string &key,
                                   const std::string &unit)
{
    const std::string value = valueOf(arguments, key).value_or("");
    const bool hasUnit = !unit.empty() && text::endsWith(value, unit);
    return text::toNumber(hasUnit ? value.substr(0, value.size() - unit.size()) : value);
}

void setFitted(std::vector<std::string> &arguments, const std::string &key, std::optional<long> fitted,
               const std::string &unit)
{
    if (fitted)
        setOption(arguments, key, std::to_string(*fitted) + unit);
}

void fitPicture(const Limits &limits, std::vector<std::string> &arguments)
{
    if (valueOf(arguments, "-vcodec") == std::optional<std::string>("libx264")) {
        if (!limits.x264Preset.empty())
            setOption(arguments, "-preset", limits.x264Preset);
        if (!limits.h264Profile.empty())
            setOption(arguments, "-profile:v", limits.h264Profile);
    }
    if (limits.videoKilobits) {
        setFitted(arguments, "-b:v", fittedVideoKilobits(limits, optionNumber(arguments, "-b:v", "k")), "k");
        const std::string largest = std::to_string(*limits.videoKilobits) + "k";
        setOption(arguments, "-maxrate", largest);
        setOption(arguments, "-bufsize", largest);
    }
}

void fitSound(const Limits &limits, std::vector<std::string> &arguments)
{
    if (hasOption(arguments, "-b:a"))
        setFitted(arguments, "-b:a", fittedAudioKilobits(limits, optionNumber(arguments, "-b:a", "k")), "k");
    if (limits.sampleRate)
        setFitted(arguments, "-ar", capped(optionNumber(arguments, "-ar", ""), *limits.sampleRate), "");
    if (limits.channels)
        setFitted(arguments, "-ac", capped(optionNumber(arguments, "-ac", ""), *limits.channels), "");
}

} // namespace

std::optional<Limits> parse(const std::string &presetText)
{
    Limits limits;
    bool namesALimit = false;
    std::istringstream lines(presetText);
    for (std::string line; std::getline(lines, line);) {
        line = text::trimmed(line);
        const size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos)
            continue;
        const std::string key = text::trimmed(line.substr(0, equals));
        const std::string value = text::trimmed(line.substr(equals + 1));
        if (key == "preset")
            limits.x264Preset = value;
        else if (key == "profile")
            limits.h264Profile = value;
        else if (key == "max_size")
            limits.largestFrame = frameSize(value);
        else if (key == "max_frame_rate")
            limits.frameRate = rateValue(value);
        else if (key == "max_video_bitrate")
            limits.videoKilobits = wholeNumber(value);
        else if (key == "max_audio_bitrate")
            limits.audioKilobits = wholeNumber(value);
        else if (key == "max_sample_rate")
            limits.sampleRate = wholeNumber(value);
        else if (key == "max_channels")
            limits.channels = wholeNumber(value);
        else
            continue;
        namesALimit = namesALimit || key != "preset";
    }
    return namesALimit ? std::optional<Limits>(limits) : std::nullopt;
}

std::optional<Limits> read(const std::string &path)
{
    std::ifstream file(path);
    if (!file)
        return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return parse(content.str());
}

std::optional<std::string> fittedFrameRate(const Limits &limits, const std::optional<std::string> &chosen,
                                           const std::string &sourceRate)
{
    const std::string rate = chosen.value_or(sourceRate);
    const auto value = rateValue(rate);
    if (!limits.frameRate || !value || *value <= *limits.frameRate + 1e-3)
        return std::nullopt;
    const long divisor = static_cast<long>(std::ceil(*value / *limits.frameRate - 1e-3));
    const std::vector<std::string> parts = text::split(rate, '/');
    const auto denominator = parts.size() == 2 ? text::toCount(parts[1]) : std::nullopt;
    const auto numerator = text::toCount(parts[0]);
    if (denominator && numerator) {
        const long divided = *denominator * divisor;
        const long common = std::gcd(*numerator, divided);
        return std::to_string(*numerator / common) + "/" + std::to_string(divided / common);
    }
    return text::number(*value / static_cast<double>(divisor));
}

std::optional<FrameSize> fittedFrameSize(const Limits &limits, FrameSize size)
{
    if (!limits.largestFrame || size.width <= 0 || size.height <= 0)
        return std::nullopt;
    const FrameSize largest = *limits.largestFrame;
    if (size.width <= largest.width && size.height <= largest.height)
        return std::nullopt;
    const double scale = std::min(double(largest.width) / size.width, double(largest.height) / size.height);
    const auto even = [](double side) { return std::max(2, static_cast<int>(side) / 2 * 2); };
    return FrameSize{even(size.width * scale), even(size.height * scale)};
}

std::optional<long> fittedVideoKilobits(const Limits &limits, std::optional<double> chosen)
{
    // The device's figure is a peak: the average aims a tenth below it, so
    // that the rate control's overshoot on a short clip stays within it.
    return limits.videoKilobits ? capped(chosen, *limits.videoKilobits * 9 / 10) : std::nullopt;
}

std::optional<long> fittedAudioKilobits(const Limits &limits, std::optional<double> chosen)
{
    return limits.audioKilobits && chosen ? capped(chosen, *limits.audioKilobits) : std::nullopt;
}

void fitOutputOptions(const Limits &limits, const std::optional<std::string> &frameRate,
                      std::vector<std::string> &arguments)
{
    const size_t preset = optionAt(arguments, "-fpre");
    if (preset < arguments.size())
        arguments.erase(arguments.begin() + static_cast<long>(preset),
                        arguments.begin() + static_cast<long>(std::min(preset + 2, arguments.size())));
    if (!hasOption(arguments, "-vn")) {
        if (frameRate)
            setOption(arguments, "-r", *frameRate);
        fitPicture(limits, arguments);
    }
    if (!hasOption(arguments, "-an"))
        fitSound(limits, arguments);
}

} // namespace device
