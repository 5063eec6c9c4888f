#pragma once
// What the encoder itself says. Its texts never carry one of the markers the
// converter reads; a value that would bring one in is left out.
#include <string>

namespace messages {

bool holdsMarker(const std::string &text);

// "mrqenc: warning: <text>" and a line end.
std::string warning(const std::string &text);

// "mrqenc: <why>" and the converter's failure line, as one text for one write.
std::string failure(const std::string &why);

// The failure of an output that could not be written, and the system's words on why.
std::string cannotWrite(const std::string &outputPath, const std::string &why);

// A value quoted for a message, or "(value left out)" when it holds a marker.
std::string quoted(const std::string &value);

} // namespace messages
