#include "pictureshape.h"

#include <cmath>
#include <initializer_list>

namespace device {
namespace {

bool within(double value, double target)
{
    return std::abs(value / target - 1) < 0.01;
}

} // namespace

// Found by writing pictures of several pixel shapes with every video encoder
// the catalogue offers, in each of its containers, and reading the shown
// shape back. The FLV encoder (Sorenson H.263) writes no pixel shape at all,
// so players take its pixels as square. MPEG-1 names pixel shapes from a
// short table of rounded values, taken as square pixels here. MPEG-2 says
// square pixels or one of the display aspects 4:3, 16:9 and 2.21:1.
bool carriesPictureShape(const std::string &videoEncoder, double displayAspect, double pixelShape)
{
    const bool square = within(pixelShape, 1);
    if (videoEncoder == "flv" || videoEncoder == "mpeg1video")
        return square;
    if (videoEncoder == "mpeg2video") {
        for (const double sayable : {4.0 / 3, 16.0 / 9, 2.21}) {
            if (within(displayAspect, sayable))
                return true;
        }
        return square;
    }
    return true;
}

} // namespace device
