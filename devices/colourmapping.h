#pragma once
// The colour adjustment of a job's picture as the conversion applies it and
// the edit dialog's preview shows it: one mapping of each YUV plane's levels,
// shared by the encoder adapter (which writes it as a lookup filter) and the
// preview (which applies it to the decoded picture before showing it).
namespace colour {

// Contrast and saturation factors (1: unchanged) and a brightness offset
// (0: unchanged; 1 is the whole legal luma range).
struct Adjustment {
    double contrast = 1;
    double brightness = 0;
    double saturation = 1;
};

// The edit dialog's sliders, -100 to 100 each with 0 unchanged: factors from
// 0 to 2, an offset from -1 to 1.
double sliderFactor(double position);
double sliderOffset(double position);
Adjustment sliderAdjustment(int saturation, int brightness, int contrast);

// One plane's mapping: a level becomes level * gain + maxval * share, where
// maxval is the plane's largest legal level (235 for luma, 240 for chroma in
// 8 bits, scaled to the plane's depth).
struct PlaneMapping {
    double gain = 1;
    double share = 0;
};

// The luma is scaled by the contrast from black (16), and the brightness
// offsets it before that scaling; the chroma is scaled around its middle
// (128) by contrast times saturation.
PlaneMapping lumaMapping(const Adjustment &adjustment);
PlaneMapping chromaMapping(const Adjustment &adjustment);

constexpr int legalLumaTop = 235;
constexpr int legalChromaTop = 240;

// An 8-bit level mapped as the lookup filter maps it: rounded to the nearest
// level and kept within 0..255.
int mappedLevel(const PlaneMapping &mapping, int level, int maxval);

} // namespace colour
