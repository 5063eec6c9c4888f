#include "previewpicture.h"

#include <QMutexLocker>
#include <QPainter>

void PreviewPicture::store(const QImage &newPicture)
{
    const QMutexLocker locker(&lock);
    picture = newPicture;
}

QImage PreviewPicture::current() const
{
    const QMutexLocker locker(&lock);
    return picture;
}

void PreviewPicture::clear()
{
    store(QImage());
}

QRectF previewPictureRect(const QRectF &area, const QSize &pictureSize)
{
    if (pictureSize.isEmpty())
        return area;
    const int widthAtFullHeight = int(double(pictureSize.width()) / pictureSize.height() * area.height());
    if (widthAtFullHeight <= area.width())
        return area;
    const double height = area.width() / pictureSize.width() * pictureSize.height();
    const double top = area.top() + (area.height() - int(height)) * 0.5;
    return QRectF(area.left(), top, area.width(), height);
}

void drawPreviewPicture(QPainter &painter, const QRectF &area, const QImage &picture)
{
    painter.fillRect(area, Qt::black);
    painter.drawImage(previewPictureRect(area, picture.size()), picture);
}
