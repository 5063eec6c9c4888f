// Its texts are the edit dialog's and are translated with them.
#include "editor/watermarktab.h"

#include "editor/editsource.h"
#include "editor/fontsetting.h"
#include "platform/ownfiles.h"
#include "widgets/folderdialog.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QSpinBox>
#include <QTimer>

namespace {
// Keeps position plus size inside the frame: what one box leaves is the other's maximum.
void capToRoom(QSpinBox *other, int room)
{
    if (room > 0)
        other->setMaximum(room);
}
}

WatermarkTab::WatermarkTab(const WatermarkWidgets &widgets, const EditSource &source, QWidget *dialog)
    : widgets(widgets)
    , source(source)
    , dialog(dialog)
{
    font.setBold(true);
    font.setStyleStrategy(QFont::NoAntialias);
    enableControls();
    connect(widgets.enabled, &QAbstractButton::clicked, this, &WatermarkTab::enableByUser);
    connect(widgets.textKind, &QAbstractButton::clicked, this, &WatermarkTab::chooseText);
    connect(widgets.pictureKind, &QAbstractButton::clicked, this, &WatermarkTab::choosePicture);
    connect(widgets.text, &QLineEdit::textChanged, this, &WatermarkTab::takeText);
    connect(widgets.choosePicture, &QAbstractButton::clicked, this, &WatermarkTab::pickPicture);
    connect(widgets.chooseFont, &QAbstractButton::clicked, this, &WatermarkTab::pickFont);
    for (auto [box, which] : {std::pair{widgets.horizontal, Box::Horizontal}, std::pair{widgets.vertical, Box::Vertical},
                              std::pair{widgets.transparency, Box::Transparency}, std::pair{widgets.width, Box::Width},
                              std::pair{widgets.height, Box::Height}})
        connect(box, &QSpinBox::valueChanged, this, [this, which](int value) { boxChanged(which, value); });
}

void WatermarkTab::applyLaunch(const QString &imagePath, const std::optional<WatermarkSettings> &stored)
{
    this->imagePath = imagePath;
    launched = stored;
    if (stored)
        restore(*stored);
}

void WatermarkTab::setSizeWidgetsVisible(bool visible)
{
    for (QWidget *widget : {static_cast<QWidget *>(widgets.width), static_cast<QWidget *>(widgets.height),
                            widgets.widthLabel, widgets.heightLabel}) {
        widget->setVisible(visible);
        widget->setEnabled(visible);
    }
}

void WatermarkTab::setChanged()
{
    overlayStale = true;
    emit changed();
}

// The controls follow the check box and the chosen kind: only the chosen
// kind's controls take input, and the size boxes show for a picture alone.
void WatermarkTab::enableControls()
{
    const bool enabled = widgets.enabled->isChecked();
    const bool text = enabled && widgets.textKind->isChecked();
    const bool isPicture = enabled && widgets.pictureKind->isChecked();
    widgets.textKind->setEnabled(enabled);
    widgets.pictureKind->setEnabled(enabled);
    widgets.text->setEnabled(text);
    widgets.chooseFont->setEnabled(text);
    widgets.picturePath->setEnabled(isPicture);
    widgets.choosePicture->setEnabled(isPicture);
    setSizeWidgetsVisible(isPicture);
}

void WatermarkTab::enableByUser(bool checked)
{
    enableControls();
    if (!checked) {
        widgets.text->clear();
        widgets.picturePath->clear();
        picture = QImage();
    }
    setChanged();
}

// Choosing a kind starts it afresh: the other kind's content is cleared and
// the place and transparency go back to 0.
void WatermarkTab::clearPlace()
{
    enableControls();
    for (QSpinBox *box : {widgets.horizontal, widgets.vertical, widgets.transparency})
        box->setValue(0);
}

void WatermarkTab::chooseText()
{
    clearPlace();
    picture = QImage();
    widgets.picturePath->clear();
    setChanged();
}

void WatermarkTab::choosePicture()
{
    clearPlace();
    widgets.text->clear();
    setChanged();
}

// The text's position is capped so that it stays inside the frame; a text
// wider than the frame is kept as typed, and the field says it will be cut.
void WatermarkTab::takeText(const QString &text)
{
    const QSize frame = source.frameSize();
    bool tooWide = false;
    if (!text.isEmpty() && !frame.isEmpty()) {
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(text);
        tooWide = width >= frame.width();
        widgets.vertical->setMaximum(qMax(0, frame.height() - metrics.height()));
        widgets.horizontal->setMaximum(qMax(0, frame.width() - width - 1));
    }
    widgets.text->setStyleSheet(tooWide ? QStringLiteral("color: #c93c37;") : QString());
    widgets.text->setToolTip(tooWide ? QCoreApplication::translate("nextPlayer", "The text is wider than the picture: its end will be cut off.") : QString());
    setChanged();
}

void WatermarkTab::boxChanged(Box box, int value)
{
    const QSize frame = source.frameSize();
    switch (box) {
    case Box::Horizontal:
        capToRoom(widgets.width, frame.width() - value);
        break;
    case Box::Vertical:
        capToRoom(widgets.height, frame.height() - value);
        break;
    case Box::Width:
        capToRoom(widgets.horizontal, frame.width() - value);
        break;
    case Box::Height:
        capToRoom(widgets.vertical, frame.height() - value);
        break;
    case Box::Transparency:
        break;
    }
    setChanged();
}

void WatermarkTab::pickPicture()
{
    emit boxOpening();
    const QString filter = QStringList{"BMP Files (*.bmp)", "PNG Files (*.png)", "JPEG Files (*.jpg *.jpeg)",
                                       "TIFF Files (*.tiff)"}.join('\n');
    const QString path = chooseFile(dialog, QCoreApplication::translate("nextPlayer", "Select Picture File"), QDir::currentPath(), filter);
    if (path.isEmpty())
        return;
    const WatermarkPicture read = readWatermarkPicture(path);
    if (read.problem != WatermarkPicture::Problem::None) {
        QMessageBox::warning(dialog, QString(), pictureProblemText(path, read.problem));
    } else {
        widgets.picturePath->setText(path);
        picture = read.image;
        const QSize frame = source.frameSize();
        widgets.height->setMaximum(qMax(frame.height(), 1));
        widgets.width->setMaximum(qMax(frame.width(), 1));
        widgets.height->setValue(picture.height());
        widgets.width->setValue(picture.width());
        widgets.horizontal->setMaximum(frame.width());
        widgets.vertical->setMaximum(frame.height());
        setChanged();
    }
    emit boxClosed();
}

void WatermarkTab::pickFont()
{
    emit boxOpening();
    fontSetting box;
    box.setFromFont(font);
    box.setTextColor(colour);
    box.setPreviewText(widgets.text->text());
    if (box.exec() == QDialog::Accepted) {
        const QFont chosen = box.currentFont();
        font.setFamily(chosen.family());
        font.setBold(chosen.bold());
        font.setItalic(chosen.italic());
        if (chosen.pointSize() > 0)
            font.setPointSize(chosen.pointSize());
        colour = box.textColor();
        widgets.text->setText(box.previewText());
        setChanged();
    }
    emit boxClosed();
}

void WatermarkTab::restore(const WatermarkSettings &stored)
{
    const bool text = stored.kind == WatermarkSettings::Kind::Text;
    widgets.enabled->setChecked(true);
    (text ? widgets.textKind : widgets.pictureKind)->setChecked(true);
    enableControls();
    if (text) {
        font.setFamily(stored.family);
        if (stored.pointSize > 0)
            font.setPointSize(stored.pointSize);
        font.setBold(stored.bold);
        font.setItalic(stored.italic);
        colour = stored.colour;
        widgets.text->setText(stored.text);
    } else {
        widgets.picturePath->setText(stored.picturePath);
        const WatermarkPicture read = readWatermarkPicture(stored.picturePath);
        picture = read.image;
        if (read.problem != WatermarkPicture::Problem::None) {
            const QString text = pictureProblemText(stored.picturePath, read.problem) + ' '
                + QCoreApplication::translate("nextPlayer", "The job keeps its watermark as it was until you change the watermark.");
            // Said as soon as the dialog is on screen.
            QTimer::singleShot(0, this, [this, text] { QMessageBox::warning(dialog, QString(), text); });
        }
        for (auto [box, value] : {std::pair{widgets.width, stored.width}, std::pair{widgets.height, stored.height}}) {
            box->setMaximum(qMax(box->maximum(), value));
            box->setValue(value);
        }
    }
    for (auto [box, value] : {std::pair{widgets.horizontal, stored.x}, std::pair{widgets.vertical, stored.y}}) {
        box->setMaximum(qMax(box->maximum(), value));
        box->setValue(value);
    }
    widgets.transparency->setValue(stored.transparency);
}

std::optional<WatermarkSettings> WatermarkTab::current() const
{
    const bool text = widgets.textKind->isChecked();
    if (!widgets.enabled->isChecked() || (!text && !widgets.pictureKind->isChecked()))
        return std::nullopt;
    WatermarkSettings watermark;
    watermark.kind = text ? WatermarkSettings::Kind::Text : WatermarkSettings::Kind::Picture;
    watermark.x = widgets.horizontal->value();
    watermark.y = widgets.vertical->value();
    watermark.transparency = widgets.transparency->value();
    if (text) {
        watermark.family = font.family();
        watermark.pointSize = font.pointSize();
        watermark.bold = font.bold();
        watermark.italic = font.italic();
        watermark.colour = colour;
        watermark.text = widgets.text->text();
    } else {
        watermark.picturePath = widgets.picturePath->text();
        watermark.width = widgets.width->value();
        watermark.height = widgets.height->value();
    }
    return watermark;
}

void WatermarkTab::addTo(EditResult &edit) const
{
    edit.watermark = current();
}

const QImage &WatermarkTab::overlay()
{
    const QSize frame = source.frameSize();
    if (!overlayStale && overlayImage.size() == frame)
        return overlayImage;
    overlayStale = false;
    overlayImage = QImage();
    const std::optional<WatermarkSettings> watermark = current();
    if (!watermark || frame.isEmpty())
        return overlayImage;
    overlayImage = QImage(frame, QImage::Format_ARGB32);
    overlayImage.fill(Qt::transparent);
    QPainter painter(&overlayImage);
    painter.setOpacity((100 - watermark->transparency) / 100.0);
    const QPoint at(watermark->x, watermark->y);
    if (watermark->kind == WatermarkSettings::Kind::Text) {
        painter.setPen(colour);
        painter.setFont(font);
        painter.drawText(QRect(at, frame), Qt::AlignLeft | Qt::AlignTop, watermark->text);
    } else if (picture.width() > 1) {
        painter.drawImage(QRect(at, QSize(watermark->width, watermark->height)), picture);
    }
    return overlayImage;
}

void WatermarkTab::paint(QPainter &painter, const QRectF &target, const QRect &crop)
{
    const QImage &layer = overlay();
    if (!layer.isNull())
        painter.drawImage(target, layer, crop);
}

QString WatermarkTab::pictureProblemText(const QString &path, WatermarkPicture::Problem problem)
{
    if (problem == WatermarkPicture::Problem::TooLarge)
        return QCoreApplication::translate("nextPlayer", "The picture %1 is too large for a watermark.").arg(path);
    return QCoreApplication::translate("nextPlayer", "The picture %1 cannot be read.").arg(path);
}

// A picture watermark as the job had it, whose picture cannot be read now:
// the job's watermark picture still holds it, and is left alone.
bool WatermarkTab::keepsUnreadablePicture(const std::optional<WatermarkSettings> &watermark) const
{
    return watermark && watermark->kind == WatermarkSettings::Kind::Picture && picture.width() <= 1
        && launched && watermark->toString() == launched->toString();
}

bool WatermarkTab::writeImage(const QRect &crop)
{
    const std::optional<WatermarkSettings> watermark = current();
    if (keepsUnreadablePicture(watermark))
        return true;
    const bool wanted = watermark.has_value();
    const QImage &layer = overlay();
    // Written in place of whatever has the name, a link included, never through it.
    QByteArray image;
    QBuffer buffer(&image);
    if (wanted && !layer.isNull() && buffer.open(QIODevice::WriteOnly)
        && layer.copy(crop).save(&buffer, "PNG") && platform::replaceFile(imagePath, image))
        return true;
    platform::replaceFile(imagePath, QByteArray());
    return !wanted;
}
