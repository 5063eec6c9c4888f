#include "pictureimage.h"

extern "C" {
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
    ColourDetails details;
    if (sws_getColorspaceDetails(scaler, &inverseTable, &sourceRange, &table, &destinationRange,
                                 &details.brightness, &details.contrast, &details.saturation) < 0)
        return;
    details = adjustedColourDetails(adjust, details);
    sws_setColorspaceDetails(scaler, inverseTable, sourceRange, table, destinationRange,
                             details.brightness, details.contrast, details.saturation);
}

} // namespace

bool renderFrameImage(const AVFrame *frame, QImage &image, SwsContext *&scaler, const ColourAdjust *adjust)
{
    scaler = sws_getCachedContext(scaler, frame->width, frame->height, AVPixelFormat(frame->format),
                                  frame->width, frame->height, AV_PIX_FMT_RGB24, SWS_BICUBIC,
                                  nullptr, nullptr, nullptr);
    if (!scaler)
        return false;
    if (adjust)
        applyColourAdjust(scaler, *adjust);
    if (image.size() != QSize(frame->width, frame->height) || image.format() != QImage::Format_RGB888)
        image = QImage(frame->width, frame->height, QImage::Format_RGB888);
    if (image.isNull())
        return false;
    uint8_t *planes[4] = {image.bits(), nullptr, nullptr, nullptr};
    int strides[4] = {int(image.bytesPerLine()), 0, 0, 0};
    sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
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
