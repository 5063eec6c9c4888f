#pragma once
// Which display shapes a video encoder's pictures can carry. Most encoders
// write any pixel shape, so a picture scaled to any frame keeps its shape;
// some can only say a few shapes, and a picture of another shape must be put
// in square pixels, on black bars where the frame differs.

#include <string>

namespace device {

// Whether the encoder's output shows a picture of 'displayAspect' (width over
// height as shown) correctly when its pixels are 'pixelShape' (width over
// height of one pixel), within 1 %.
bool carriesPictureShape(const std::string &videoEncoder, double displayAspect, double pixelShape);

} // namespace device
