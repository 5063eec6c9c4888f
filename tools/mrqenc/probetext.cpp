#include "probetext.h"

#include "devices/textutil.h"

#include <cmath>
#include <regex>
#include <vector>

namespace probe {
namespace {

const std::string videoMarker = ": Video: ";
const std::string audioMarker = ": Audio: ";

// Fields of a stream description: split at ", " outside brackets and parentheses.
std::vector<std::string> descriptionFields(const std::string &description)
{
    std::vector<std::string> fields;
    std::string field;
    int depth = 0;
    for (size_t i = 0; i < description.size(); ++i) {
        const char c = description[i];
        if (c == '(' || c == '[')
            ++depth;
        else if ((c == ')' || c == ']') && depth > 0)
            --depth;
        if (c == ',' && depth == 0) {
            fields.push_back(text::trimmed(field));
            field.clear();
            continue;
        }
        field += c;
    }
    fields.push_back(text::trimmed(field));
    return fields;
}

std::string withoutCodecTag(const std::string &codec)
{
    static const std::regex tag(R"(\s*\([^()]*/ 0x[0-9A-Fa-f]+\))");
    return text::trimmed(std::regex_replace(codec, tag, ""));
}

std::string pixelFormatName(const std::string &field)
{
    const std::string name = text::trimmed(field.substr(0, field.find('(')));
    return name.empty() || name == "none" ? "unknown" : name;
}

// "25 fps", "29.97 tbr", "90k tbr": the number when the field has that unit and it is a plausible rate.
std::optional<std::string> rateOf(const std::vector<std::string> &fields, const std::string &unit)
{
    for (const std::string &field : fields) {
        const std::vector<std::string> words = text::split(field, ' ');
        if (words.size() >= 2 && words[1] == unit) {
            const auto value = text::toNumber(words[0]);
            if (value && *value > 0 && *value <= 240)
                return words[0];
        }
    }
    return std::nullopt;
}

std::optional<std::string> fieldWithUnit(const std::vector<std::string> &fields, const std::string &unit)
{
    for (const std::string &field : fields) {
        const std::vector<std::string> words = text::split(field, ' ');
        if (words.size() >= 2 && words[1] == unit)
            return words[0] + " " + unit;
    }
    return std::nullopt;
}

std::string wordNoneAsUnknown(const std::string &line)
{
    static const std::regex none(R"(\bnone\b)");
    return std::regex_replace(line, none, "unknown");
}

bool isKeptStream(const std::string &line)
{
    if (!text::startsWith(text::trimmed(line), "Stream #"))
        return false;
    if (text::contains(line, videoMarker))
        return !text::contains(line, "(attached pic)");
    return text::contains(line, audioMarker);
}

std::string completedDurationLine(std::string line, const MeasuredFacts &facts)
{
    const std::string missingDuration = "Duration: N/A";
    if (text::contains(line, missingDuration) && facts.durationSeconds)
        line = text::replaceAll(line, missingDuration, "Duration: " + text::clockText(*facts.durationSeconds));
    const std::string missingBitrate = "bitrate: N/A";
    if (text::contains(line, missingBitrate)) {
        const double seconds = facts.durationSeconds.value_or(0);
        const long kilobits = seconds > 0 ? static_cast<long>(facts.fileBytes * 8 / seconds / 1000) : 0;
        line = text::replaceAll(line, missingBitrate, "bitrate: " + std::to_string(kilobits) + " kb/s");
    }
    if (!text::contains(line, "bitrate:"))
        line += ", bitrate: 0 kb/s";
    return line;
}

// "hh:mm:ss.cc" as seconds.
std::optional<double> clockSeconds(const std::string &clock)
{
    const std::vector<std::string> parts = text::split(clock, ':');
    if (parts.size() != 3)
        return std::nullopt;
    const auto hours = text::toNumber(parts[0]);
    const auto minutes = text::toNumber(parts[1]);
    const auto seconds = text::toNumber(parts[2]);
    if (!hours || !minutes || !seconds)
        return std::nullopt;
    return *hours * 3600 + *minutes * 60 + *seconds;
}

// The value after "name: " in a "Duration: ..., start: ..., bitrate: ..." line.
std::string durationLineField(const std::string &line, const std::string &name)
{
    const size_t at = line.find(name + ": ");
    if (at == std::string::npos)
        return {};
    const size_t from = at + name.size() + 2;
    return line.substr(from, line.find(',', from) - from);
}

// MP4, MOV and Matroska state their length from time zero, not from their first
// picture or sound, while a conversion starts at the first one. A file whose
// timestamps begin later (kept from a recording or a cut) is that much shorter
// than stated; other containers state the span itself.
bool statesLengthFromZero(const std::string &inputLine)
{
    return text::contains(inputLine, "Input #0, mov,") || text::contains(inputLine, "Input #0, matroska,");
}

std::string lengthFromFirstTimestamp(std::string line)
{
    const std::string clock = durationLineField(line, "Duration");
    const auto stated = clockSeconds(clock);
    const auto start = text::toNumber(durationLineField(line, "start"));
    if (stated && start && *start > 0 && *start < *stated)
        line = text::replaceAll(line, "Duration: " + clock, "Duration: " + text::clockText(*stated - *start));
    return line;
}

} // namespace

bool durationIsMissing(const std::string &ffmpegText)
{
    return text::contains(ffmpegText, "Duration: N/A");
}

bool describesInput(const std::string &ffmpegText)
{
    return text::startsWith(ffmpegText, "Input #") || text::contains(ffmpegText, "\nInput #");
}

std::string echoedName(const std::string &path)
{
    std::string name = path;
    for (char &c : name) {
        if (c == ':' || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    }
    return name;
}

namespace {

// "1920x1080" as "1080x1920", "SAR 32:27 DAR 16:9" as "SAR 27:32 DAR 9:16".
std::string turnedSize(const std::string &size)
{
    static const std::regex pair(R"((\d+)([x:])(\d+))");
    return std::regex_replace(size, pair, "$3$2$1");
}

std::optional<double> degreesAfter(const std::string &line, const std::string &marker)
{
    const size_t at = line.find(marker);
    if (at == std::string::npos)
        return std::nullopt;
    const std::vector<std::string> words = text::split(text::trimmed(line.substr(at + marker.size())), ' ');
    return text::toNumber(words.front());
}

} // namespace

bool isQuarterTurn(double rotationDegrees)
{
    const long quarters = std::lround(rotationDegrees / 90);
    return std::fabs(rotationDegrees - 90.0 * quarters) < 1 && quarters % 2 != 0;
}

double shownRotation(const std::vector<std::string> &linesAfterStream)
{
    std::optional<double> flag;
    for (const std::string &line : linesAfterStream) {
        const std::string content = text::trimmed(line);
        if (text::startsWith(content, "Stream #") || text::startsWith(content, "Input #"))
            break;
        if (const auto matrix = degreesAfter(content, "displaymatrix: rotation of"))
            return *matrix;
        if (text::startsWith(content, "rotate ") && !flag)
            flag = degreesAfter(content, ":");
    }
    return flag.value_or(0);
}

std::string normaliseVideoLine(const std::string &line, double rotationDegrees)
{
    const size_t at = line.find(videoMarker);
    if (at == std::string::npos)
        return line;
    const std::string head = line.substr(0, at + videoMarker.size());
    const std::vector<std::string> fields = descriptionFields(line.substr(at + videoMarker.size()));

    static const std::regex sizePattern(R"((\d+x\d+)(\s*\[SAR \d+:\d+ DAR \d+:\d+\])?)");
    size_t sizeIndex = fields.size();
    std::smatch size;
    for (size_t i = 1; i < fields.size(); ++i) {
        if (std::regex_search(fields[i], size, sizePattern) && size.position(0) == 0) {
            sizeIndex = i;
            break;
        }
    }
    std::vector<std::string> rebuilt{withoutCodecTag(fields.front())};
    rebuilt.push_back(sizeIndex > 1 ? pixelFormatName(fields[1]) : "unknown");
    if (sizeIndex < fields.size()) {
        const std::string stored = size.str(1) + (size[2].matched ? " " + text::trimmed(size.str(2)) : "");
        rebuilt.push_back(isQuarterTurn(rotationDegrees) ? turnedSize(stored) : stored);
    }
    if (const auto rate = rateOf(fields, "tbr"))
        rebuilt.push_back(*rate + " tbr");
    else if (const auto fps = rateOf(fields, "fps"))
        rebuilt.push_back(*fps + " tbr");
    if (const auto timeBase = fieldWithUnit(fields, "tbn"))
        rebuilt.push_back(*timeBase);
    return head + text::join(rebuilt, ", ");
}

std::string normalise(const std::string &ffmpegText, const std::string &shownPath, const std::string &path,
                      const MeasuredFacts &facts)
{
    const std::string name = echoedName(path);
    // Named before the text is cut into lines: a name may hold line breaks,
    // and its later lines must not pass for lines of the description.
    const std::string named = text::replaceAll(ffmpegText, "'" + shownPath + "'", "'" + name + "'");
    if (!describesInput(named))
        return text::replaceAll(named, shownPath, name);

    std::vector<std::string> lines = text::split(named, '\n');
    for (std::string &line : lines) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    }
    std::string result;
    std::string inputLine;
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::string &line = lines[index];
        const std::string content = text::trimmed(line);
        std::string kept;
        if (text::startsWith(content, "Input #") && inputLine.empty()) {
            kept = line;
            inputLine = line;
        } else if (text::startsWith(content, "Duration:")) {
            kept = completedDurationLine(line, facts);
            if (statesLengthFromZero(inputLine))
                kept = lengthFromFirstTimestamp(kept);
        } else if (isKeptStream(line)) {
            const std::vector<std::string> following(lines.begin() + static_cast<long>(index) + 1, lines.end());
            kept = wordNoneAsUnknown(text::contains(line, videoMarker) ? normaliseVideoLine(line, shownRotation(following))
                                                                       : line);
        } else {
            continue;
        }
        result += kept + "\n";
    }
    return result;
}

} // namespace probe
