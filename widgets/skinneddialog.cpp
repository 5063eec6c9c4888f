#include "skinneddialog.h"

#include <QApplication>
#include <QBitmap>
#include <QHash>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QRegion>

namespace {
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
    const QPixmap skin(imagePath);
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
