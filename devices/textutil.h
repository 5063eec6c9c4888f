#pragma once
// Small string helpers shared by the encoder's units. Numbers are always read
// and written in the C locale, whatever the user's locale says.
#include <optional>
#include <string>
#include <vector>

namespace text {

bool startsWith(const std::string &s, const std::string &prefix);
bool endsWith(const std::string &s, const std::string &suffix);
bool contains(const std::string &s, const std::string &part);
std::string trimmed(const std::string &s);
std::string lowered(const std::string &s);
std::string replaceAll(std::string s, const std::string &from, const std::string &to);
std::vector<std::string> split(const std::string &s, char separator);
std::string join(const std::vector<std::string> &parts, const std::string &separator);

// The file-name part of a path (after its last '/').
std::string baseName(const std::string &path);
// The folder part of a path ("." when it has none).
std::string folderOf(const std::string &path);

// A whole decimal number ("1.5", "-2", "3e2"); nothing for any other text.
std::optional<double> toNumber(const std::string &s);
// A whole non-negative decimal integer of digits only, of up to nine digits.
std::optional<long> toCount(const std::string &s);
// The same of up to eighteen digits, such as a time in microseconds.
std::optional<long long> toLongCount(const std::string &s);
// A time in seconds, given as seconds ("12.5") or as [[HH:]MM:]SS[.frac].
std::optional<double> toSeconds(const std::string &s);

// Shortest general form with up to six significant digits: 1, 0.8, 1.25.
std::string number(double value);
// HH:MM:SS.cc, the way the encoder prints durations.
std::string clockText(double seconds);

} // namespace text
