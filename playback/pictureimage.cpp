#include "pictureimage.h"

#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" {
#include <libavutil/display.h>
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace {

int withinSlider(int position)
{
    return position >= -100 && position <= 100 ? position : 0;
}

bool isEightBitYuv(int format)
{
    const AVPixFmtDescriptor *description = av_pix_fmt_desc_get(AVPixelFormat(format));
    constexpr uint64_t notYuv =
        AV_PIX_FMT_FLAG_RGB | AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_BITSTREAM | AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_FLOAT;
    if (!description || (description->flags & notYuv) || description->nb_components < 3)
        return false;
    return std::all_of(description->comp, description->comp + 3, [](const AVComponentDescriptor &component) {
        return component.depth == 8;
    });
}

// Makes 'frame' a writable picture of that size and format.
bool prepareFrame(AVFrame *frame, int width, int height, AVPixelFormat format)
{
    if (frame->width == width && frame->height == height && frame->format == format && av_frame_is_writable(frame))
        return true;
    av_frame_unref(frame);
    frame->width = width;
    frame->height = height;
    frame->format = format;
    return av_frame_get_buffer(frame, 0) >= 0;
}

// The picture in the converter's frame, 8-bit YUV; null when it cannot be made.
AVFrame *yuvCopy(const AVFrame *source, PictureConverter &converter)
{
    if (!converter.colouredFrame)
        converter.colouredFrame = av_frame_alloc();
    AVFrame *copy = converter.colouredFrame;
    const bool asItIs = isEightBitYuv(source->format);
    const AVPixelFormat format = asItIs ? AVPixelFormat(source->format) : AV_PIX_FMT_YUV444P;
    if (!copy || !prepareFrame(copy, source->width, source->height, format))
        return nullptr;
    if (asItIs)
        return av_frame_copy(copy, source) >= 0 ? copy : nullptr;
    converter.toYuvScaler = sws_getCachedContext(converter.toYuvScaler, source->width, source->height,
                                                 AVPixelFormat(source->format), source->width, source->height, format,
                                                 SWS_POINT, nullptr, nullptr, nullptr);
    if (!converter.toYuvScaler)
        return nullptr;
    sws_scale(converter.toYuvScaler, source->data, source->linesize, 0, source->height, copy->data, copy->linesize);
    return copy;
}

// Maps every level of the luma and the two chroma components of an 8-bit YUV picture.
void mapLevels(AVFrame *frame, const colour::Adjustment &adjustment)
{
    uint8_t luma[256];
    uint8_t chroma[256];
    for (int level = 0; level < 256; ++level) {
        luma[level] = uint8_t(colour::mappedLevel(colour::lumaMapping(adjustment), level, colour::legalLumaTop));
        chroma[level] = uint8_t(colour::mappedLevel(colour::chromaMapping(adjustment), level, colour::legalChromaTop));
    }
    const AVPixFmtDescriptor *description = av_pix_fmt_desc_get(AVPixelFormat(frame->format));
    for (int component = 0; component < 3; ++component) {
        const AVComponentDescriptor &place = description->comp[component];
        const uint8_t *table = component == 0 ? luma : chroma;
        const int width = component == 0 ? frame->width : AV_CEIL_RSHIFT(frame->width, description->log2_chroma_w);
        const int height = component == 0 ? frame->height : AV_CEIL_RSHIFT(frame->height, description->log2_chroma_h);
        for (int row = 0; row < height; ++row) {
            uint8_t *level = frame->data[place.plane] + ptrdiff_t(row) * frame->linesize[place.plane] + place.offset;
            for (int column = 0; column < width; ++column, level += place.step)
                *level = table[*level];
        }
    }
}

} // namespace

colour::Adjustment conversionAdjustment(const ColourAdjust &adjust)
{
    return colour::sliderAdjustment(withinSlider(adjust.saturation), withinSlider(adjust.brightness),
                                    withinSlider(adjust.contrast));
}

const AVFrame *colourAdjusted(const AVFrame *source, const ColourAdjust &adjust, PictureConverter &converter)
{
    const colour::Adjustment adjustment = conversionAdjustment(adjust);
    if (adjustment.contrast == 1 && adjustment.brightness == 0 && adjustment.saturation == 1)
        return source;
    AVFrame *copy = yuvCopy(source, converter);
    if (copy)
        mapLevels(copy, adjustment);
    return copy;
}

bool ScalerShape::operator==(const ScalerShape &other) const
{
    return sourceWidth == other.sourceWidth && sourceHeight == other.sourceHeight
        && sourceFormat == other.sourceFormat && targetWidth == other.targetWidth
        && targetHeight == other.targetHeight;
}

PictureConverter::~PictureConverter()
{
    sws_freeContext(scaler);
    sws_freeContext(toYuvScaler);
    av_frame_free(&colouredFrame);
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
bool convertInto(const AVFrame *source, PictureConverter &converter, uint8_t *pixels, int stride, const QSize &size)
{
    SwsContext *scaler = scalerFor(converter, source, size);
    if (!scaler)
        return false;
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
               const QSize &size)
{
    if (source == frame)
        return convertInto(source, converter, pixels, stride, size);
    QImage &rows = converter.roomyRows;
    if (!prepareImage(rows, QSize(size.width() + rowOverrun, source->height))
        || !convertInto(source, converter, rows.bits(), int(rows.bytesPerLine()), QSize(size.width(), source->height)))
        return false;
    for (int row = 0; row < size.height(); ++row)
        std::memcpy(pixels + ptrdiff_t(row) * stride, rows.constScanLine(row), size_t(size.width()) * 3);
    return true;
}

// Converts 'source' ('frame' or its reduction) at 'size' (before the turn), turned clockwise by 'rotation'.
QImage turnedImage(const AVFrame *frame, const AVFrame *source, PictureConverter &converter, const QSize &size,
                   int rotation)
{
    QImage picture(size, QImage::Format_RGB888);
    if (picture.isNull() || !scaleInto(frame, source, converter, picture.bits(), int(picture.bytesPerLine()), size))
        return QImage();
    return picture.transformed(QTransform().rotate(rotation));
}

// Converts 'source' ('frame' or its reduction to 'stored') into 'image',
// turned clockwise by 'rotation'.
bool renderTurnedImage(const AVFrame *frame, const AVFrame *source, PictureConverter &converter, const QSize &stored,
                       int rotation, QImage &image)
{
    if (rotation) {
        image = turnedImage(frame, source, converter, stored, rotation);
        return !image.isNull();
    }
    if (!prepareImage(image, stored))
        return false;
    return scaleInto(frame, source, converter, image.bits(), int(image.bytesPerLine()), stored);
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
    if (!renderTurnedImage(frame, source, converter, stored, rotation, image))
        return false;
    const AVFrame *coloured = colourAdjusted(source, adjust, adjustConverter);
    // A picture at its own size is converted as the whole frame, a reduced one as a reduction.
    return coloured && renderTurnedImage(source == frame ? coloured : frame, coloured, adjustConverter, stored, rotation,
                                         adjusted);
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
        return scaleInto(frame, source, converter, corner, int(image.bytesPerLine()), place.size());
    }
    const QImage turned = turnedImage(frame, source, converter, stored, shape.rotation);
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
