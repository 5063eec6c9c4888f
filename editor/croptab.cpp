/*
 * Keeps the Crop tab's four spin boxes, its size labels and the preview frame in step. Every
 * change of an edge value, whether typed, applied or dragged, reaches edgeChanged, which refreshes
 * the crop size and the limits of the opposite edges and emits changed. Pointer input runs grab,
 * dragTo, release: grab picks a handle from the frame drawn for the current edges, and each drag
 * step writes spin box values, from which the frame is drawn again.
 */
#include "editor/croptab.h"

#include "editor/editresult.h"
#include "editor/editsource.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMap>
#include <QSpinBox>

namespace {
int even(int value)
{
    // Integer division drops the odd pixel, so 7 becomes 6; the spin boxes may hold odd values,
    // but every size and frame uses the rounded ones.
    return value / 2 * 2;
}

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
}
}

CropTab::CropTab(const CropWidgets &widgets, const EditSource &source)
    : widgets(widgets)
    , source(source)
{
    for (QSpinBox *edge : {widgets.left, widgets.top, widgets.right, widgets.bottom})
        connect(edge, &QSpinBox::valueChanged, this, &CropTab::edgeChanged);
    connect(widgets.reset, &QAbstractButton::clicked, this, &CropTab::reset);
}

void CropTab::apply(const JobCrop &crop)
{
    widgets.left->setValue(crop.left);
    widgets.top->setValue(crop.top);
    widgets.right->setValue(crop.right);
    widgets.bottom->setValue(crop.bottom);
}

void CropTab::reset()
{
    apply(JobCrop{});
}

void CropTab::addTo(EditResult &edit) const
{
    // Edges and size come from the same rounded values, so the width is the source width less both
    // horizontal cuts, or 0 when they meet or no frame size is known.
    const QMargins cut = edges();
    const QRect crop = inSource();
    edit.cropLeft = cut.left();
    edit.cropTop = cut.top();
    edit.cropRight = cut.right();
    edit.cropBottom = cut.bottom();
    edit.cropWidth = crop.width();
    edit.cropHeight = crop.height();
}

bool CropTab::followsSourceSize() const
{
    return source.frameSize() == labelledSize;
}

void CropTab::showSourceSize()
{
    // Stored before showing, so followsSourceSize stays true until the source reports another
    // size.
    labelledSize = source.frameSize();
    widgets.sourceSize->setText(sizeText(labelledSize));
    showCropSize();
}

QMargins CropTab::edges() const
{
    return QMargins(even(widgets.left->value()), even(widgets.top->value()), even(widgets.right->value()),
                    even(widgets.bottom->value()));
}

QRect CropTab::inSource() const
{
    const QSize size = source.frameSize();
    const QMargins cut = edges();
    // Sizes never drop below zero: cuts of 1000 and 1000 on a 1920 width leave 0, not -80.
    return QRect(cut.left(), cut.top(), qMax(0, size.width() - cut.left() - cut.right()),
                 qMax(0, size.height() - cut.top() - cut.bottom()));
}

void CropTab::showCropSize()
{
    widgets.cropSize->setText(sizeText(inSource().size()));
    const QSize size = source.frameSize();
    // Without a frame size the limits stay as they were.
    if (size.isEmpty())
        return;
    // Opposite edges always leave a frame that can still be grabbed.
    const CropFrame frame(size);
    // Each maximum uses the opposite edge's raw value, not its rounded one; a maximum below the
    // current value clamps it, and that change comes back through edgeChanged.
    widgets.right->setMaximum(frame.horizontalLimit(widgets.left->value()));
    widgets.left->setMaximum(frame.horizontalLimit(widgets.right->value()));
    widgets.bottom->setMaximum(frame.verticalLimit(widgets.top->value()));
    widgets.top->setMaximum(frame.verticalLimit(widgets.bottom->value()));
}

void CropTab::edgeChanged()
{
    showCropSize();
    emit changed();
}

QRect CropTab::frameInPreview() const
{
    return CropFrame(source.frameSize()).frameOf(edges());
}

void CropTab::grab(const QPointF &at)
{
    // The handle is fixed at the press and kept until release, so the drag keeps moving the same
    // part even when the pointer leaves its zone.
    handle = CropFrame::handleAt(frameInPreview(), at.toPoint());
}

void CropTab::release()
{
    handle = CropHandle::None;
}

Qt::CursorShape CropTab::cursorAt(const QPointF &at) const
{
    static const QMap<CropHandle, Qt::CursorShape> shapes = {
        {CropHandle::TopLeft, Qt::SizeFDiagCursor}, {CropHandle::TopRight, Qt::SizeBDiagCursor},
        {CropHandle::BottomRight, Qt::SizeFDiagCursor}, {CropHandle::BottomLeft, Qt::SizeBDiagCursor},
        {CropHandle::Top, Qt::SizeVerCursor}, {CropHandle::Right, Qt::SizeHorCursor},
        {CropHandle::Bottom, Qt::SizeVerCursor}, {CropHandle::Left, Qt::SizeHorCursor},
        {CropHandle::Move, Qt::SizeAllCursor}};
    // Outside every zone the pointer falls back to the arrow.
    return shapes.value(CropFrame::handleAt(frameInPreview(), at.toPoint()), Qt::ArrowCursor);
}

// Moves the grabbed edges to the pointer, inside the picture; the maxima of
// the spin boxes keep opposite edges apart. The whole frame follows the
// pointer with its size kept and stops at the picture's edges.
void CropTab::dragTo(const QPointF &at)
{
    const QSize size = source.frameSize();
    if (size.isEmpty())
        return;
    const CropFrame frame(size);
    // Column and row are clamped to the picture, so dragging past it stops at 0 or the full size.
    const int column = frame.columnAt(at.x());
    const int row = frame.rowAt(at.y());
    const bool grabsLeft = handle == CropHandle::TopLeft || handle == CropHandle::BottomLeft || handle == CropHandle::Left;
    const bool grabsRight = handle == CropHandle::TopRight || handle == CropHandle::BottomRight || handle == CropHandle::Right;
    const bool grabsTop = handle == CropHandle::TopLeft || handle == CropHandle::TopRight || handle == CropHandle::Top;
    const bool grabsBottom = handle == CropHandle::BottomLeft || handle == CropHandle::BottomRight || handle == CropHandle::Bottom;
    if (grabsLeft)
        widgets.left->setValue(column);
    // Right and bottom count pixels cut from the far side: a column of 1700 on a 1920 width sets a
    // right cut of 220.
    if (grabsRight)
        widgets.right->setValue(size.width() - column);
    if (grabsTop)
        widgets.top->setValue(row);
    if (grabsBottom)
        widgets.bottom->setValue(size.height() - row);
    if (handle == CropHandle::Move)
        moveFrameTo(size, column, row);
}

// The whole frame, its size kept, centred on the pointer as far as the picture allows.
void CropTab::moveFrameTo(const QSize &size, int column, int row)
{
    const QRect crop = inSource();
    // Even edges, so that the size stays what it was.
    const int left = qBound(0, column - crop.width() / 2, size.width() - crop.width()) / 2 * 2;
    const int top = qBound(0, row - crop.height() / 2, size.height() - crop.height()) / 2 * 2;
    // Free the far edges first, so that no maximum holds the near ones back.
    widgets.right->setValue(0);
    widgets.bottom->setValue(0);
    widgets.left->setValue(left);
    widgets.top->setValue(top);
    // The far cuts come from the kept width, so the size holds: 1920 - 920 - 1000 = 0.
    widgets.right->setValue(size.width() - left - crop.width());
    widgets.bottom->setValue(size.height() - top - crop.height());
}
