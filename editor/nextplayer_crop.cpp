// Dragging the crop frame over the source preview. The four spin boxes of the
// Crop tab hold the crop (source pixels); the frame drawn on the preview is
// made from them, and a drag writes them at every step, so the numbers always
// show the frame the user sees.
#include "nextplayer.h"

#include "ui_nextPlayer.h"

#include <QMouseEvent>

namespace {
constexpr double handleReach = 10;   // preview pixels around a corner or an edge's middle that grab it
}

QRectF nextPlayer::cropFrameInPreview() const
{
    const QSize source = sourceSize();
    const QRectF &picture = engine.host().imageRect;
    if (source.isEmpty())
        return picture;
    const double scaleX = picture.width() / source.width();
    const double scaleY = picture.height() / source.height();
    const QRect crop = cropInSource();
    return QRectF(picture.x() + crop.x() * scaleX, picture.y() + crop.y() * scaleY, crop.width() * scaleX,
                  crop.height() * scaleY);
}

// Corners first, then the middles of the edges, then the inner part (moves the frame).
nextPlayer::CropHandle nextPlayer::cropHandleAt(const QPointF &at) const
{
    const QRectF frame = cropFrameInPreview();
    auto near = [](double a, double b) { return qAbs(a - b) <= handleReach; };
    const bool left = near(at.x(), frame.left());
    const bool right = near(at.x(), frame.right());
    const bool top = near(at.y(), frame.top());
    const bool bottom = near(at.y(), frame.bottom());
    const bool middleX = near(at.x(), frame.center().x());
    const bool middleY = near(at.y(), frame.center().y());
    if (top && left)
        return CropHandle::TopLeft;
    if (top && right)
        return CropHandle::TopRight;
    if (bottom && right)
        return CropHandle::BottomRight;
    if (bottom && left)
        return CropHandle::BottomLeft;
    if (top && middleX)
        return CropHandle::Top;
    if (right && middleY)
        return CropHandle::Right;
    if (bottom && middleX)
        return CropHandle::Bottom;
    if (left && middleY)
        return CropHandle::Left;
    const QRectF inner = frame.adjusted(frame.width() / 5, frame.height() / 5, -frame.width() / 5, -frame.height() / 5);
    return inner.contains(at) ? CropHandle::Move : CropHandle::None;
}

void nextPlayer::showCropCursor(CropHandle handle)
{
    static const QMap<CropHandle, Qt::CursorShape> shapes = {
        {CropHandle::TopLeft, Qt::SizeFDiagCursor}, {CropHandle::TopRight, Qt::SizeBDiagCursor},
        {CropHandle::BottomRight, Qt::SizeFDiagCursor}, {CropHandle::BottomLeft, Qt::SizeBDiagCursor},
        {CropHandle::Top, Qt::SizeVerCursor}, {CropHandle::Right, Qt::SizeHorCursor},
        {CropHandle::Bottom, Qt::SizeVerCursor}, {CropHandle::Left, Qt::SizeHorCursor},
        {CropHandle::Move, Qt::SizeAllCursor}};
    setCursor(shapes.value(handle, Qt::ArrowCursor));
}

// Moves the grabbed edges (or the whole frame) to the pointer, inside the picture.
void nextPlayer::dragCropTo(const QPointF &at)
{
    const QSize source = sourceSize();
    const QRectF &picture = engine.host().imageRect;
    if (source.isEmpty() || picture.isEmpty())
        return;
    const int x = qBound(0, qRound((at.x() - picture.x()) * source.width() / picture.width()), source.width());
    const int y = qBound(0, qRound((at.y() - picture.y()) * source.height() / picture.height()), source.height());
    const QRect crop = cropInSource();
    const bool grabsLeft = cropHandle == CropHandle::TopLeft || cropHandle == CropHandle::BottomLeft || cropHandle == CropHandle::Left;
    const bool grabsRight = cropHandle == CropHandle::TopRight || cropHandle == CropHandle::BottomRight || cropHandle == CropHandle::Right;
    const bool grabsTop = cropHandle == CropHandle::TopLeft || cropHandle == CropHandle::TopRight || cropHandle == CropHandle::Top;
    const bool grabsBottom = cropHandle == CropHandle::BottomLeft || cropHandle == CropHandle::BottomRight || cropHandle == CropHandle::Bottom;
    if (grabsLeft)
        ui->spinBoxRight_X->setValue(qMin(x, crop.right() + 1 - minimumCropPixels));
    if (grabsRight)
        ui->spinBoxRight->setValue(source.width() - qMax(x, crop.left() + minimumCropPixels));
    if (grabsTop)
        ui->spinBoxTop_Y->setValue(qMin(y, crop.bottom() + 1 - minimumCropPixels));
    if (grabsBottom)
        ui->spinBoxBottom->setValue(source.height() - qMax(y, crop.top() + minimumCropPixels));
    if (cropHandle == CropHandle::Move) {
        const int left = qBound(0, x - crop.width() / 2, source.width() - crop.width());
        const int top = qBound(0, y - crop.height() / 2, source.height() - crop.height());
        // Free the far edges first, so that no maximum holds the near ones back.
        ui->spinBoxRight->setValue(0);
        ui->spinBoxBottom->setValue(0);
        ui->spinBoxRight_X->setValue(left);
        ui->spinBoxTop_Y->setValue(top);
        ui->spinBoxRight->setValue(source.width() - left - crop.width());
        ui->spinBoxBottom->setValue(source.height() - top - crop.height());
    }
}
