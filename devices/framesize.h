#pragma once
// A picture's width and height in pixels.

namespace device {

struct FrameSize {
    int width = 0;
    int height = 0;
};

} // namespace device
