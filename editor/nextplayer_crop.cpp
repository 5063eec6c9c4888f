// Dragging the crop frame over the source preview. The four spin boxes of the
// Crop tab hold the crop (source pixels); the frame drawn on the preview is
// made from them, and a drag writes them at every step, so the numbers always
// show the frame the user sees.
#include "nextplayer.h"

#include "ui_nextPlayer.h"

#include <QMouseEvent>

QRect nextPlayer::cropFrameInPreview() const
{
    return CropFrame(sourceSize()).frameOf(cropEdges());
}

CropHandle nextPlayer::cropHandleAt(const QPointF &at) const
{
    return CropFrame::handleAt(cropFrameInPreview(), at.toPoint());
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

// Moves the grabbed edges to the pointer, inside the picture; the maxima of
// the spin boxes keep opposite edges apart. The whole frame follows the
// pointer with its size kept and stops at the picture's edges.
void nextPlayer::dragCropTo(const QPointF &at)
{
    const QSize source = sourceSize();
    if (source.isEmpty())
        return;
    const CropFrame frame(source);
    const int column = frame.columnAt(at.x());
    const int row = frame.rowAt(at.y());
    const bool grabsLeft = cropHandle == CropHandle::TopLeft || cropHandle == CropHandle::BottomLeft || cropHandle == CropHandle::Left;
    const bool grabsRight = cropHandle == CropHandle::TopRight || cropHandle == CropHandle::BottomRight || cropHandle == CropHandle::Right;
    const bool grabsTop = cropHandle == CropHandle::TopLeft || cropHandle == CropHandle::TopRight || cropHandle == CropHandle::Top;
    const bool grabsBottom = cropHandle == CropHandle::BottomLeft || cropHandle == CropHandle::BottomRight || cropHandle == CropHandle::Bottom;
    if (grabsLeft)
        ui->spinBoxRight_X->setValue(column);
    if (grabsRight)
        ui->spinBoxRight->setValue(source.width() - column);
    if (grabsTop)
        ui->spinBoxTop_Y->setValue(row);
    if (grabsBottom)
        ui->spinBoxBottom->setValue(source.height() - row);
    if (cropHandle == CropHandle::Move) {
        const QRect crop = cropInSource();
        // Even edges, so that the size stays what it was.
        const int left = qBound(0, column - crop.width() / 2, source.width() - crop.width()) / 2 * 2;
        const int top = qBound(0, row - crop.height() / 2, source.height() - crop.height()) / 2 * 2;
        // Free the far edges first, so that no maximum holds the near ones back.
        ui->spinBoxRight->setValue(0);
        ui->spinBoxBottom->setValue(0);
        ui->spinBoxRight_X->setValue(left);
        ui->spinBoxTop_Y->setValue(top);
        ui->spinBoxRight->setValue(source.width() - left - crop.width());
        ui->spinBoxBottom->setValue(source.height() - top - crop.height());
    }
}
