#pragma once
// The latest picture of the preview, handed from the thread that decodes it to
// the window that paints it. Every access holds the lock, so the window never
// reads a picture while the decoding replaces it.
#include <QImage>
#include <QMutex>
#include <QRectF>
#include <QSize>

class QPainter;

class PreviewPicture {
public:
    // Replaces the picture. The picture must own its pixels (not wrap a buffer
    // the decoder goes on writing into); the holder keeps its own reference, so
    // later writes into the caller's copy detach from it.
    void store(const QImage &picture);
    // The current picture (a shared copy, safe to read outside the lock); null
    // until one is stored or after clear().
    QImage current() const;
    void clear();

private:
    mutable QMutex lock;
    QImage picture;
};

// Where a picture of 'pictureSize' is drawn in 'area': a picture wider than the
// area keeps its proportions at the area's full width and is centred vertically;
// any other picture is stretched over the whole area.
QRectF previewPictureRect(const QRectF &area, const QSize &pictureSize);

// Fills 'area' black and draws the whole picture into it as previewPictureRect says.
void drawPreviewPicture(QPainter &painter, const QRectF &area, const QImage &picture);
