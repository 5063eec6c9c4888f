#pragma once
// Where the edit dialog's crop lies on its source preview. The crop is held
// in source pixels (the four edges of the Crop tab); the red frame that shows
// it is drawn in dialog pixels over the picture letterboxed into the left
// preview area. Both ways round toward zero: an edge dragged to a pixel cuts
// the source columns before it, and the frame of those columns is drawn at
// that pixel or the one before.
#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QSize>

// What a press on the frame grabs.
enum class CropHandle { None, TopLeft, TopRight, BottomRight, BottomLeft, Top, Right, Bottom, Left, Move };

// How far the frame's edges may be dragged, in dialog pixels.
struct CropBounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

class CropFrame {
public:
    explicit CropFrame(const QSize &source);

    // The picture letterboxed into the preview area; the whole area for a
    // picture 10 pixels wide or less.
    QRectF picture() const;
    CropBounds dragBounds() const;
    // The frame drawn for the edges cut off the source (left, top, right, bottom).
    QRect frameOf(const QMargins &edges) const;
    // The source column or row under a dialog x or y, kept on the picture.
    int columnAt(double x) const;
    int rowAt(double y) const;
    // The most one edge may cut while the opposite edge cuts 'opposite': the
    // frame stays at least 20 dialog pixels wide and high, so it can still be grabbed.
    int horizontalLimit(int opposite) const;
    int verticalLimit(int opposite) const;

    // What a press at 'at' grabs of the frame drawn at 'frame': corners first,
    // then the middles of the edges, then the inner part, which moves it.
    static CropHandle handleAt(const QRect &frame, const QPoint &at);

private:
    QSize source;
};
