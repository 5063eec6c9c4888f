#include "skinneddialog.h"

#include <QApplication>
#include <QBitmap>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMouseEvent>
#include <QPalette>
#include <QPixmap>
#include <QRegion>

namespace {
// A skin picture and the window shape it gives (where it is not transparent).
struct Skin {
    QPixmap picture;
    QRegion shape;
};

// Skin pictures are PNG files: reading them as such spares the first one Qt's
// probing of every image-format plugin. A file that is not the PNG its name
// says is read by that probing.
QPixmap readSkinPicture(const QString &path)
{
    QPixmap picture;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QImageReader reader(&file, "png");
        reader.setAutoDetectImageFormat(false);
        picture = QPixmap::fromImage(reader.read());
    }
    if (picture.isNull())
        picture.load(path);
    return picture;
}

// Each skin is read and shaped once: the dialogs apply theirs at every paint.
// A missing picture is looked for again the next time.
Skin skinOf(const QString &path)
{
    static QHash<QString, Skin> skins;
    auto skin = skins.constFind(path);
    if (skin != skins.constEnd())
        return *skin;
    const QPixmap picture = readSkinPicture(path);
    if (picture.isNull())
        return Skin{};
    return *skins.insert(path, Skin{picture, QRegion(picture.mask())});
}
}

void applySkinImage(QWidget *dialog, const QString &imagePath)
{
    const Skin skin = skinOf(imagePath);
    QPalette palette = QApplication::palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(skin.picture));
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
    dialog->resize(skin.picture.size());
    if (!skin.picture.isNull())
        dialog->setMask(skin.shape);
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
