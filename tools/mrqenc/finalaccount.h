#pragma once
// ffmpeg's own account, at the end of a run, of what it wrote:
// "video:120kB audio:30kB subtitle:0kB other streams:0kB global headers:0kB
// muxing overhead: 0.5%". It rounds to whole kilobytes, so 0 kB means less
// than half a kilobyte, not nothing.
#include <cstddef>
#include <optional>
#include <string>

namespace account {

struct Written {
    long pictureKilobytes = 0;
    long soundKilobytes = 0;
};

class Reader {
public:
    // The next piece of ffmpeg's console text.
    void feed(const char *data, size_t size);
    // The account, when the text ended with one.
    std::optional<Written> written() const;

private:
    std::string tail; // the end of the text, where the account stands
};

} // namespace account
