#pragma once
// Values the user types into a parameter's box instead of picking one of the
// profile's items: a frame size or a video bitrate, checked and written as
// the encoder takes them.
#include <QString>
#include <optional>

// The sides a typed frame size may have, in pixels.
constexpr int smallestFrameSide = 16;
constexpr int largestFrameSide = 4096;

// A typed frame size as "WxH": two even numbers within the sides above
// ("1280 x 720" and "1280X720" are taken too); nothing for any other text.
std::optional<QString> typedFrameSize(const QString &text);

// A typed video bitrate as "<kbit/s>K": a whole number of 1 to 100000,
// with or without its "K"; nothing for any other text.
std::optional<QString> typedVideoBitrate(const QString &text);
