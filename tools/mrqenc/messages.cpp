/*
 * Builds the encoder's own console texts. Any value placed in quotes goes through holdsMarker, so
 * that a file name holding one of the converter's markers is left out instead of being read as
 * ffmpeg output.
 */
#include "messages.h"

#include "devices/textutil.h"

namespace messages {

bool holdsMarker(const std::string &text)
{
    // Markers are matched as case-sensitive substrings anywhere in the text, which is why "Audio:"
    // and "audio:" are both listed.
    static const char *const markers[] = {"Duration:", "bitrate:", "Video:", "Audio:", "kb/s", "time=", "overhead",
                                          "audio:", "headers:", "video:", "Error while decoding stream", "DAR", "SAR",
                                          "tbr"};
    for (const char *marker : markers) {
        if (text::contains(text, marker))
            return true;
    }
    return false;
}

std::string warning(const std::string &text)
{
    return "mrqenc: warning: " + text + "\n";
}

std::string failure(const std::string &why)
{
    // The second line starts with "Error while decoding stream", itself a listed marker, so the
    // converter sees the failure in the same single write.
    return "mrqenc: " + why + "\nError while decoding stream #0:0: " + why + " (mrqenc)\n";
}

std::string cannotWrite(const std::string &outputPath, const std::string &why)
{
    return failure("cannot write " + quoted(text::baseName(outputPath)) + ": " + why);
}

std::string quoted(const std::string &value)
{
    return holdsMarker(value) ? std::string("(value left out)") : "\"" + value + "\"";
}

} // namespace messages
