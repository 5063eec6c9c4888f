#include "finalaccount.h"

#include "devices/textutil.h"

namespace account {
namespace {

// Enough for the last progress line and the account after it.
constexpr size_t keptTail = 4096;

// The kilobytes after 'key' ("video:") in 'text' from 'from' on, as "120kB".
std::optional<long> kilobytesAfter(const std::string &text, const std::string &key, size_t from)
{
    const size_t at = text.find(key, from);
    if (at == std::string::npos)
        return std::nullopt;
    const size_t begin = at + key.size();
    const size_t unit = text.find("kB", begin);
    if (unit == std::string::npos)
        return std::nullopt;
    return text::toCount(text.substr(begin, unit - begin));
}

} // namespace

void Reader::feed(const char *data, size_t size)
{
    tail.append(data, size);
    if (tail.size() > keptTail)
        tail.erase(0, tail.size() - keptTail);
}

std::optional<Written> Reader::written() const
{
    const size_t at = tail.rfind("video:");
    if (at == std::string::npos || tail.find("muxing overhead", at) == std::string::npos)
        return std::nullopt;
    const std::optional<long> pictures = kilobytesAfter(tail, "video:", at);
    const std::optional<long> sound = kilobytesAfter(tail, " audio:", at);
    if (!pictures || !sound)
        return std::nullopt;
    return Written{*pictures, *sound};
}

} // namespace account
