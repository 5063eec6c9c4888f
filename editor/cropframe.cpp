/*
 * Maps between source pixels and the dialog pixels of the edit preview. picture() letterboxes the
 * source into a fixed area, and the other methods derive from it the drag bounds, the frame for
 * given edges, the pixel under a pointer and how far an edge may cut. handleAt needs no source
 * size and works on the drawn frame alone.
 */
#include "cropframe.h"

#include <QtGlobal>
#include <utility>

namespace {
const QRectF previewArea(16, 65, 344, 258);  // the left preview area, dialog pixels
constexpr int narrowestPicture = 10;          // a picture this wide or narrower fills the area
constexpr double frameMinimum = 20;           // dialog pixels between opposite edges of the frame
constexpr int handleReach = 10;               // dialog pixels inside a corner or an edge that grab it

int truncated(double value)
{
    return static_cast<int>(value); // toward zero
}

bool within(int value, int low, int high)
{
    return low <= value && value <= high;
}

// The source pixel under a dialog coordinate along one axis: the coordinate
// kept within [low, high], measured from where the picture starts.
int pixelAt(double at, int low, int high, double start, double length, int pixels)
{
    // The coordinate is clamped to the drag bounds first, so a pointer off the picture maps to its
    // first or last pixel; with a 344-wide picture at x 16 showing 1920 columns, x = 188 gives 172
    // / 344 * 1920 = 960.
    const double on = qBound<double>(low, at, high) - start;
    return qBound(0, truncated(on / truncated(length) * pixels), pixels);
}

// The most one edge may cut along an axis while the opposite edge cuts 'opposite'.
int edgeLimit(int pixels, int opposite, double length)
{
    // The 20-pixel minimum is turned into source pixels by pixels / length: for 1920 columns shown
    // 344 wide that is about 111.6, so with the opposite edge at 100 one edge may cut int(1920 -
    // 100 - 111.6) = 1708; a negative result becomes 0.
    return qMax(0, truncated(pixels - opposite - frameMinimum * pixels / length));
}
}

CropFrame::CropFrame(const QSize &source)
    : source(source)
{
}

QRectF CropFrame::picture() const
{
    const QRectF &area = previewArea;
    // An empty source is caught here, so the ratio below never divides by a zero height.
    if (source.isEmpty() || source.width() <= narrowestPicture)
        return area;
    const double ratio = double(source.width()) / source.height();
    const double areaRatio = area.width() / area.height();
    // A picture wider than the area fills its width and is centred vertically: 1920x1080 has ratio
    // 1.78 against 344 / 258 = 1.33, so the height is 193.5 and the top is 65 + (258 - 193) * 0.5
    // = 97.5.
    if (ratio > areaRatio) {
        const double height = area.width() / ratio;
        return QRectF(area.x(), area.y() + (area.height() - truncated(height)) * 0.5, area.width(), height);
    }
    // A narrower picture fills the height and is centred horizontally; an equal ratio keeps the
    // whole area.
    if (ratio < areaRatio) {
        const double width = area.height() * ratio;
        return QRectF(area.x() + (area.width() - truncated(width)) * 0.5, area.y(), width, area.height());
    }
    return area;
}

CropBounds CropFrame::dragBounds() const
{
    const QRectF shown = picture();
    const int left = truncated(shown.x());
    const int top = truncated(shown.y());
    return {left, top, truncated(left + shown.width()), truncated(top + shown.height())};
}

QRect CropFrame::frameOf(const QMargins &edges) const
{
    const QRectF shown = picture();
    // With no source size the frame is the whole shown picture, whatever the edges say.
    if (source.isEmpty())
        return shown.toRect();
    const double perColumn = shown.width() / source.width();
    const double perRow = shown.height() / source.height();
    const int left = truncated(shown.x() + edges.left() * perColumn);
    const int top = truncated(shown.y() + edges.top() * perRow);
    // The far edges subtract a truncated cut from the picture's far side, so both sides round
    // inward: a right cut of 100 columns at 344 / 1920 pixels per column moves the edge in by
    // int(17.9) = 17.
    const int right = truncated(shown.x() + shown.width() - truncated(edges.right() * perColumn));
    const int bottom = truncated(shown.y() + shown.height() - truncated(edges.bottom() * perRow));
    // Cuts that meet or cross give a frame of zero size, never a negative one.
    return QRect(left, top, qMax(0, right - left), qMax(0, bottom - top));
}

int CropFrame::columnAt(double x) const
{
    const CropBounds bounds = dragBounds();
    const QRectF shown = picture();
    return pixelAt(x, bounds.left, bounds.right, shown.x(), shown.width(), source.width());
}

int CropFrame::rowAt(double y) const
{
    const CropBounds bounds = dragBounds();
    const QRectF shown = picture();
    return pixelAt(y, bounds.top, bounds.bottom, shown.y(), shown.height(), source.height());
}

int CropFrame::horizontalLimit(int opposite) const
{
    return edgeLimit(source.width(), opposite, picture().width());
}

int CropFrame::verticalLimit(int opposite) const
{
    return edgeLimit(source.height(), opposite, picture().height());
}

CropHandle CropFrame::handleAt(const QRect &frame, const QPoint &at)
{
    const int x = frame.x();
    const int y = frame.y();
    const int w = frame.width();
    const int h = frame.height();
    const int right = x + w;
    const int bottom = y + h;
    const int middleX = x + w / 2;
    const int middleY = y + h / 2;
    const int px = at.x();
    const int py = at.y();
    // Left, right and the middles include both ends of their reach, while the top zone leaves out
    // the row at y and the bottom zone the row at y + h; the Top edge zone below uses its own
    // band, y to y + 9.
    const bool nearLeft = within(px, x, x + handleReach);
    const bool nearRight = within(px, right - handleReach, right);
    const bool nearTop = py > y && py <= y + handleReach;
    const bool nearBottom = py >= bottom - handleReach && py < bottom;
    const bool acrossMiddleX = within(px, middleX - handleReach, middleX + handleReach);
    const bool acrossMiddleY = within(py, middleY - handleReach, middleY + handleReach - 1);
    // The middle three fifths each way: for a 100 by 50 frame at 0,0 that is x 20 to 80 and y 10
    // to 39.
    const bool inner = within(px, x + w / 5, x + 4 * w / 5) && py >= y + h / 5 && py < y + 4 * h / 5;
    // In this order: the first zone that holds the pointer wins.
    const std::pair<bool, CropHandle> zones[] = {
        {nearLeft && nearTop, CropHandle::TopLeft},
        {nearRight && nearTop, CropHandle::TopRight},
        {nearRight && nearBottom, CropHandle::BottomRight},
        {nearLeft && nearBottom, CropHandle::BottomLeft},
        {acrossMiddleX && within(py, y, y + handleReach - 1), CropHandle::Top},
        {nearRight && acrossMiddleY, CropHandle::Right},
        {acrossMiddleX && nearBottom, CropHandle::Bottom},
        {nearLeft && acrossMiddleY, CropHandle::Left},
        {inner, CropHandle::Move},
    };
    for (const auto &[holds, handle] : zones) {
        if (holds)
            return handle;
    }
    return CropHandle::None;
}
