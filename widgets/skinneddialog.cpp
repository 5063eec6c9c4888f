#include "skinneddialog.h"

#include <QApplication>
#include <QBitmap>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QPixmapCache>
#include <QRegion>

namespace {
// A skin picture, read once. Skin pictures are PNG files: reading them as such
// spares the first one Qt's probing of every image-format plugin.
QPixmap skinPicture(const QString &path)
{
    QPixmap picture;
    if (QPixmapCache::find(path, &picture))
        return picture;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QImageReader reader(&file, "png");
        reader.setAutoDetectImageFormat(false);
        picture = QPixmap::fromImage(reader.read());
    }
    if (picture.isNull())
        picture.load(path);
    if (!picture.isNull())
        QPixmapCache::insert(path, picture);
    return picture;
}

// The window shape of a skin picture, where it is not transparent; worked out
// once for each picture, since the dialogs apply their picture at every paint.
QRegion shapeOf(const QPixmap &skin)
{
    static QHash<qint64, QRegion> shapes;
    auto shape = shapes.constFind(skin.cacheKey());
    if (shape == shapes.constEnd())
        shape = shapes.insert(skin.cacheKey(), QRegion(skin.mask()));
    return *shape;
}
}

void applySkinImage(QWidget *dialog, const QString &imagePath)
{
    const QPixmap skin = skinPicture(imagePath);
    QPalette palette = QApplication::palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(skin));
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
    dialog->resize(skin.size());
    if (!skin.isNull())
        dialog->setMask(shapeOf(skin));
}

SkinnedDialog::SkinnedDialog(const QString &skinImage, QWidget *parent, SkinTiming timing, Drag drag, int dragRightOfX)
    : QDialog(parent)
    , skinImage(skinImage)
    , timing(timing)
    , drag(drag)
    , dragRightOfX(dragRightOfX)
{
    setWindowFlags(Qt::FramelessWindowHint);
}

void SkinnedDialog::applySkin()
{
    if (timing == SkinTiming::ConstructionAndPaint)
        applySkinImage(this, skinImage);
}

void SkinnedDialog::paintEvent(QPaintEvent *)
{
    applySkinImage(this, skinImage);
}

void SkinnedDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        dragPosition = event->position().toPoint();
}

void SkinnedDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (drag == Drag::None)
        return;
    const bool inStrip = dragPosition.y() <= dragStripHeight;
    const bool rightOfLine = dragRightOfX > 0 && event->position().x() > dragRightOfX;
    if (inStrip || rightOfLine)
        move(event->globalPosition().toPoint() - dragPosition);
}
