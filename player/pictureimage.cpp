#include "pictureimage.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <libavutil/display.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

namespace {

// trunc((value * 65536 + 50) / 100): a percentage as a 16.16 value.
int percentToFixed(int value)
{
    return int((int64_t(value) * 65536 + 50) / 100);
}

} // namespace

ColourDetails adjustedColourDetails(const ColourAdjust &adjust, ColourDetails current)
{
    if (adjust.brightness >= -100 && adjust.brightness <= 100)
        current.brightness = percentToFixed(adjust.brightness);
    if (adjust.contrast >= -99 && adjust.contrast <= 100)
        current.contrast = percentToFixed(adjust.contrast + 100);
    if (adjust.saturation >= -100 && adjust.saturation <= 100)
        current.saturation = percentToFixed(adjust.saturation + 100);
    return current;
}

namespace {

void applyColourAdjust(SwsContext *scaler, const ColourAdjust &adjust)
{
    int *inverseTable, *table;
    int sourceRange, destinationRange;
    ColourDetails current;
    if (sws_getColorspaceDetails(scaler, &inverseTable, &sourceRange, &table, &destinationRange, &current.brightness,
                                 &current.contrast, &current.saturation) < 0)
        return;
    // From the scaler's own defaults, not from what the last picture was given.
    const ColourDetails details = adjustedColourDetails(adjust, ColourDetails());
    sws_setColorspaceDetails(scaler, inverseTable, sourceRange, table, destinationRange,
                             details.brightness, details.contrast, details.saturation);
}

} // namespace

bool ScalerShape::operator==(const ScalerShape &other) const
{
    return sourceWidth == other.sourceWidth && sourceHeight == other.sourceHeight
        && sourceFormat == other.sourceFormat && targetWidth == other.targetWidth
        && targetHeight == other.targetHeight;
}

PictureConverter::~PictureConverter()
{
    sws_freeContext(scaler);
}

int streamRotation(const int32_t *displayMatrix, const char *rotateTag)
{
    double clockwise = 0;
    if (displayMatrix)
        clockwise = -av_display_rotation_get(displayMatrix);
    else if (rotateTag)
        clockwise = std::atof(rotateTag);
    if (std::isnan(clockwise))
        return 0;
    const long quarters = std::lround(clockwise / 90);
    return int((quarters % 4 + 4) % 4) * 90;
}

QSize turnedSize(const QSize &size, int rotation)
{
    return rotation % 180 ? size.transposed() : size;
}

QSize shownPictureSize(const QSize &stored, const PictureShape &shape)
{
    const double aspect = shape.sampleAspect > 0 ? shape.sampleAspect : 1;
    const QSize square(std::max(1, int(std::lround(stored.width() * aspect))), stored.height());
    return turnedSize(square, shape.rotation);
}

QRect letterboxInArea(const QSize &area, const QSize &shown)
{
    if (shown.isEmpty() || area.isEmpty())
        return QRect(QPoint(0, 0), area);
    const double ratio = double(shown.width()) / shown.height();
    if (ratio >= double(area.width()) / area.height()) {
        const int height = std::clamp(int(std::lround(area.width() / ratio)), 1, area.height());
        return QRect(0, (area.height() - height) / 2, area.width(), height);
    }
    const int width = std::clamp(int(std::lround(area.height() * ratio)), 1, area.width());
    return QRect((area.width() - width) / 2, 0, width, area.height());
}

namespace {

// Makes 'image' an RGB888 image of 'size' that it alone holds.
bool prepareImage(QImage &image, const QSize &size)
{
    if (image.size() != size || image.format() != QImage::Format_RGB888)
        image = QImage(size, QImage::Format_RGB888);
    else
        image.detach();
    return !image.isNull();
}

// The converter's scaler from 'source' to RGB24 of 'size', made again only
// when their sizes or the source's format change. (sws_getCachedContext()
// cannot tell: for an odd width, or colours at full resolution, the scaler
// adds a flag of its own, and it then made a new scaler for every picture.)
SwsContext *scalerFor(PictureConverter &converter, const AVFrame *source, const QSize &size)
{
    const ScalerShape shape{source->width, source->height, source->format, size.width(), size.height()};
    if (converter.scaler && converter.scalerShape == shape)
        return converter.scaler;
    sws_freeContext(converter.scaler);
    converter.scaler = sws_getContext(source->width, source->height, AVPixelFormat(source->format), size.width(),
                                      size.height(), AV_PIX_FMT_RGB24, SWS_BICUBIC, nullptr, nullptr, nullptr);
    converter.scalerShape = shape;
    return converter.scaler;
}

// Converts 'source' at its own size into the RGB24 pixels at 'pixels'
// ('stride' bytes a row); false when no converter exists.
bool convertInto(const AVFrame *source, PictureConverter &converter, uint8_t *pixels, int stride, const QSize &size,
                 const ColourAdjust *adjust)
{
    SwsContext *scaler = scalerFor(converter, source, size);
    if (!scaler)
        return false;
    if (adjust)
        applyColourAdjust(scaler, *adjust);
    uint8_t *planes[4] = {pixels, nullptr, nullptr, nullptr};
    int strides[4] = {stride, 0, 0, 0};
    sws_scale(scaler, source->data, source->linesize, 0, source->height, planes, strides);
    return true;
}

// Pixels the scaler's fast path may write past the end of a row.
constexpr int rowOverrun = 16;

// Converts 'source' ('frame' itself, or its reduction to 'size') into the
// RGB24 pixels at 'pixels' ('stride' bytes a row) of 'size'; false when no
// converter exists. A reduced picture is converted on the scaler's fast path,
// which writes past the ends of its rows (and may take one row more than
// shown): into roomy rows of its own, copied out after.
bool scaleInto(const AVFrame *frame, const AVFrame *source, PictureConverter &converter, uint8_t *pixels, int stride,
               const QSize &size, const ColourAdjust *adjust)
{
    if (source == frame)
        return convertInto(source, converter, pixels, stride, size, adjust);
    QImage &rows = converter.roomyRows;
    if (!prepareImage(rows, QSize(size.width() + rowOverrun, source->height))
        || !convertInto(source, converter, rows.bits(), int(rows.bytesPerLine()), QSize(size.width(), source->height),
                        adjust))
        return false;
    for (int row = 0; row < size.height(); ++row)
        std::memcpy(pixels + ptrdiff_t(row) * stride, rows.constScanLine(row), size_t(size.width()) * 3);
    return true;
}

// Converts 'source' ('frame' or its reduction) at 'size' (before the turn), turned clockwise by 'rotation'.
QImage turnedImage(const AVFrame *frame, const AVFrame *source, PictureConverter &converter, const QSize &size,
                   int rotation, const ColourAdjust *adjust)
{
    QImage picture(size, QImage::Format_RGB888);
    if (picture.isNull()
        || !scaleInto(frame, source, converter, picture.bits(), int(picture.bytesPerLine()), size, adjust))
        return QImage();
    return picture.transformed(QTransform().rotate(rotation));
}

// Converts 'source' ('frame' or its reduction to 'stored') into 'image',
// turned clockwise by 'rotation'.
bool renderTurnedImage(const AVFrame *frame, const AVFrame *source, PictureConverter &converter, const QSize &stored,
                       int rotation, const ColourAdjust *adjust, QImage &image)
{
    if (rotation) {
        image = turnedImage(frame, source, converter, stored, rotation, adjust);
        return !image.isNull();
    }
    if (!prepareImage(image, stored))
        return false;
    return scaleInto(frame, source, converter, image.bits(), int(image.bytesPerLine()), stored, adjust);
}

// Paints 'image' black around 'place', row by row: black RGB888 pixels are zero bytes.
void blackenAround(QImage &image, const QRect &place)
{
    const qsizetype rowBytes = image.width() * 3;
    const qsizetype leftBytes = qsizetype(place.left()) * 3;
    const qsizetype rightStart = qsizetype(place.right() + 1) * 3;
    for (int row = 0; row < image.height(); ++row) {
        uchar *line = image.scanLine(row);
        if (row < place.top() || row > place.bottom()) {
            std::memset(line, 0, size_t(rowBytes));
            continue;
        }
        std::memset(line, 0, size_t(leftBytes));
        std::memset(line + rightStart, 0, size_t(rowBytes - rightStart));
    }
}

} // namespace

QSize dialogPictureSize(const QSize &source, const QSize &area)
{
    const QRectF whole(QPointF(0, 0), QSizeF(area));
    const QSize drawn = letterboxRect(whole, source, whole).size().toSize().expandedTo(QSize(1, 1));
    return drawn.width() < source.width() && drawn.height() < source.height() ? drawn : source;
}

bool renderDialogImages(const AVFrame *frame, const QSize &size, int rotation, const ColourAdjust &adjust,
                        QImage &image, QImage &adjusted, PictureConverter &converter,
                        PictureConverter &adjustConverter)
{
    const QSize stored = turnedSize(size, rotation);
    const AVFrame *source = converter.reduction.reduced(frame, stored);
    return renderTurnedImage(frame, source, converter, stored, rotation, nullptr, image)
        && renderTurnedImage(frame, source, adjustConverter, stored, rotation, &adjust, adjusted);
}

bool renderShownImage(const AVFrame *frame, const PictureShape &shape, const QSize &area, QImage &image,
                      PictureConverter &converter)
{
    const QSize shown = shownPictureSize(QSize(frame->width, frame->height), shape);
    const QSize canvas = area.isEmpty() ? shown : area;
    const QRect place = letterboxInArea(canvas, shown);
    if (!prepareImage(image, canvas))
        return false;
    blackenAround(image, place);
    const QSize stored = turnedSize(place.size(), shape.rotation);
    const AVFrame *source = converter.reduction.reduced(frame, stored);
    if (!shape.rotation) {
        uint8_t *corner = image.scanLine(place.y()) + place.x() * 3;
        return scaleInto(frame, source, converter, corner, int(image.bytesPerLine()), place.size(), nullptr);
    }
    const QImage turned = turnedImage(frame, source, converter, stored, shape.rotation, nullptr);
    if (turned.size() != place.size())
        return false;
    for (int row = 0; row < place.height(); ++row)
        std::memcpy(image.scanLine(place.y() + row) + place.x() * 3, turned.constScanLine(row),
                    size_t(place.width()) * 3);
    return true;
}

QRectF letterboxRect(const QRectF &area, const QSize &picture, const QRectF &current)
{
    if (picture.isEmpty())
        return current;
    const double ratio = double(picture.width()) / picture.height();
    const double areaRatio = area.width() / area.height();
    if (ratio > areaRatio) {
        const int height = int(area.width() / ratio);
        return QRectF(area.x(), area.y() + int((area.height() - height) / 2), area.width(), height);
    }
    if (ratio < areaRatio) {
        const int width = int(area.height() * ratio);
        return QRectF(area.x() + int((area.width() - width) / 2), area.y(), width, area.height());
    }
    return current;
}
