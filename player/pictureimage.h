#pragma once
// Decoded pictures as Qt images: the conversion, the edit dialog's colour
// adjustment and the letterbox rectangle.
#include <QImage>
#include <QRectF>
#include <QSize>

struct AVFrame;
struct SwsContext;

// The colour adjustment as the user sets it: saturation and brightness
// -100..100, contrast -99..100, 0 each for the picture as it is.
struct ColourAdjust {
    int saturation = 0;
    int contrast = 0;
    int brightness = 0;
};

// The scaler's colour details: brightness an offset in 1/65536 units,
// contrast and saturation 16.16 factors.
struct ColourDetails {
    int brightness = 0;
    int contrast = 1 << 16;
    int saturation = 1 << 16;
};

// 'current' with each value of 'adjust' that lies in its range applied.
ColourDetails adjustedColourDetails(const ColourAdjust &adjust, ColourDetails current);

// Converts 'frame' into 'image' (RGB888 of the frame's size, re-allocated only
// when its size differs or it is shared), re-using 'scaler' while it fits.
// With 'adjust', the colour details are applied. False when no converter exists.
bool renderFrameImage(const AVFrame *frame, QImage &image, SwsContext *&scaler,
                      const ColourAdjust *adjust = nullptr);

// Where a picture of 'picture' size lands when letterboxed into 'area': full
// width for a wider picture, full height for a narrower one, centred; a picture
// of the area's own proportions (or no picture) keeps 'current'.
QRectF letterboxRect(const QRectF &area, const QSize &picture, const QRectF &current);
