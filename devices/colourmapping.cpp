#include "colourmapping.h"

#include <algorithm>
#include <cmath>

namespace colour {
namespace {
constexpr double blackLevel = 16;
constexpr double chromaMiddle = 128;
constexpr double levelsPerBrightness = 256;
} // namespace

double sliderFactor(double position)
{
    return (position + 100) / 100;
}

double sliderOffset(double position)
{
    return position / 100;
}

Adjustment sliderAdjustment(int saturation, int brightness, int contrast)
{
    return {sliderFactor(contrast), sliderOffset(brightness), sliderFactor(saturation)};
}

PlaneMapping lumaMapping(const Adjustment &adjustment)
{
    const double contrast = adjustment.contrast;
    return {contrast,
            (blackLevel * (1 - contrast) + levelsPerBrightness * adjustment.brightness * contrast) / legalLumaTop};
}

PlaneMapping chromaMapping(const Adjustment &adjustment)
{
    const double gain = adjustment.contrast * adjustment.saturation;
    return {gain, chromaMiddle * (1 - gain) / legalChromaTop};
}

int mappedLevel(const PlaneMapping &mapping, int level, int maxval)
{
    const double mapped = std::trunc(level * mapping.gain + maxval * mapping.share + 0.5);
    return static_cast<int>(std::clamp(mapped, 0.0, 255.0));
}

} // namespace colour
