#pragma once
// Decoded pictures as Qt images: the conversion, the edit dialog's colour
// adjustment and the letterbox rectangle.
#include "devices/colourmapping.h"
#include "playback/picturereduction.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>

#include <cstdint>

struct AVFrame;
struct SwsContext;

// The colour adjustment as the user sets it: the edit dialog's slider
// positions, -100..100 each, 0 each for the picture as it is.
struct ColourAdjust {
    int saturation = 0;
    int contrast = 0;
    int brightness = 0;
};

// The adjustment the conversion makes for these positions; a value outside
// -100..100 leaves its part unchanged.
colour::Adjustment conversionAdjustment(const ColourAdjust &adjust);

// How a decoded picture is meant to be seen: turned clockwise by 'rotation'
// (0, 90, 180 or 270 degrees), each pixel 'sampleAspect' times as wide as high.
struct PictureShape {
    int rotation = 0;
    double sampleAspect = 1;
};

// The clockwise turn a stream asks for: its display matrix, else its "rotate"
// tag; rounded to a quarter turn, 0..270.
int streamRotation(const int32_t *displayMatrix, const char *rotateTag);

// The stored size turned by 'rotation' (width and height swapped for a quarter turn).
QSize turnedSize(const QSize &size, int rotation);
// The size a picture of 'stored' size is meant to be seen at: upright, the
// width stretched (or narrowed) by the pixel shape, the height kept.
QSize shownPictureSize(const QSize &stored, const PictureShape &shape);
// Where a picture meant to be seen at 'shown' size lands in an area of 'area'
// size: as large as fits in its proportions, centred, the rest left black.
QRect letterboxInArea(const QSize &area, const QSize &shown);

// What converts pictures of one playback, kept from one picture to the next:
// the scaler, the reduction in front of it, and the image a reduced picture
// is converted into before its rows are copied out.
// What a scaler was made for; it is made again when any of it changes.
struct ScalerShape {
    int sourceWidth = 0;
    int sourceHeight = 0;
    int sourceFormat = -1;
    int targetWidth = 0;
    int targetHeight = 0;
    bool operator==(const ScalerShape &other) const;
};

struct PictureConverter {
    SwsContext *scaler = nullptr;
    ScalerShape scalerShape;
    PictureReduction reduction;
    QImage roomyRows;
    AVFrame *colouredFrame = nullptr;  // the picture with its colours adjusted, in YUV
    SwsContext *toYuvScaler = nullptr; // for a picture that is not 8-bit YUV
    PictureConverter() = default;
    PictureConverter(const PictureConverter &) = delete;
    PictureConverter &operator=(const PictureConverter &) = delete;
    ~PictureConverter();
};

// The size the edit dialog renders an upright picture of 'source' size at for
// a preview area of 'area' size: the size it is drawn at there, or its own
// size when that is no larger (a small picture is enlarged when drawn).
QSize dialogPictureSize(const QSize &source, const QSize &area);

// 'source' with the colour adjustment applied to its levels as the
// conversion's lookup filter applies it (colourmapping.h), kept in the
// converter's frame: 8-bit YUV as it is, any other picture made 4:4:4 YUV
// first. 'source' itself when the adjustment changes nothing; null when it
// cannot be converted.
const AVFrame *colourAdjusted(const AVFrame *source, const ColourAdjust &adjust, PictureConverter &converter);

// The edit dialog's two pictures of 'frame', upright (turned clockwise by
// 'rotation') at 'size': 'image' as decoded and 'adjusted' with the colour
// adjustment 'adjust' applied (RGB888 each, re-allocated only when their size
// differs or they are shared). The frame is reduced once for both; each has a
// converter of its own, kept while it fits. False when no converter exists.
bool renderDialogImages(const AVFrame *frame, const QSize &size, int rotation, const ColourAdjust &adjust,
                        QImage &image, QImage &adjusted, PictureConverter &converter,
                        PictureConverter &adjustConverter);

// Converts and scales 'frame' in one step into 'image' as the main preview
// shows it: an image of 'area' size with the picture upright and in its
// proportions (letterboxInArea) on black; with an empty 'area', the whole
// picture at its shown size. False when no converter exists.
bool renderShownImage(const AVFrame *frame, const PictureShape &shape, const QSize &area, QImage &image,
                      PictureConverter &converter);

// Where a picture of 'picture' size lands when letterboxed into 'area': full
// width for a wider picture, full height for a narrower one, centred; a picture
// of the area's own proportions (or no picture) keeps 'current'.
QRectF letterboxRect(const QRectF &area, const QSize &picture, const QRectF &current);
