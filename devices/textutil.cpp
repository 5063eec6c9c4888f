#include "devices/textutil.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>

namespace text {

bool startsWith(const std::string &s, const std::string &prefix)
{
    return s.compare(0, prefix.size(), prefix) == 0;
}

bool endsWith(const std::string &s, const std::string &suffix)
{
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool contains(const std::string &s, const std::string &part)
{
    return s.find(part) != std::string::npos;
}

std::string trimmed(const std::string &s)
{
    const auto isBlank = [](unsigned char c) { return std::isspace(c) != 0; };
    auto first = std::find_if_not(s.begin(), s.end(), isBlank);
    auto last = std::find_if_not(s.rbegin(), s.rend(), isBlank).base();
    return first < last ? std::string(first, last) : std::string();
}

std::string lowered(const std::string &s)
{
    std::string result = s;
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

std::string replaceAll(std::string s, const std::string &from, const std::string &to)
{
    if (from.empty())
        return s;
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

std::vector<std::string> split(const std::string &s, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t at = s.find(separator); at != std::string::npos; at = s.find(separator, start)) {
        parts.push_back(s.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(s.substr(start));
    return parts;
}

std::string join(const std::vector<std::string> &parts, const std::string &separator)
{
    std::string result;
    for (size_t i = 0; i < parts.size(); ++i)
        result += (i ? separator : std::string()) + parts[i];
    return result;
}

std::string baseName(const std::string &path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string folderOf(const std::string &path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::optional<double> toNumber(const std::string &s)
{
    if (s.empty() || std::isspace(static_cast<unsigned char>(s.front())))
        return std::nullopt;
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    double value = 0;
    in >> value;
    if (in.fail() || !in.eof() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

namespace {

bool isDigitsOnly(const std::string &s, size_t mostDigits)
{
    return !s.empty() && s.size() <= mostDigits &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c); });
}

} // namespace

std::optional<long> toCount(const std::string &s)
{
    if (!isDigitsOnly(s, 9))
        return std::nullopt;
    return std::stol(s);
}

std::optional<long long> toLongCount(const std::string &s)
{
    if (!isDigitsOnly(s, 18))
        return std::nullopt;
    return std::stoll(s);
}

std::optional<double> toSeconds(const std::string &s)
{
    double total = 0;
    for (const std::string &part : split(s, ':')) {
        const auto value = toNumber(part);
        if (!value || *value < 0)
            return std::nullopt;
        total = total * 60 + *value;
    }
    return total;
}

std::string number(double value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out.precision(6);
    out << value;
    return out.str();
}

std::string clockText(double seconds)
{
    const long hundredths = std::lround(std::max(0.0, seconds) * 100);
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%02ld:%02ld:%02ld.%02ld", hundredths / 360000, hundredths / 6000 % 60,
                  hundredths / 100 % 60, hundredths % 100);
    return buffer;
}

} // namespace text
