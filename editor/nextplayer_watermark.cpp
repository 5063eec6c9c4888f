// The Watermark tab: one line of text or one picture on the output, placed in
// source pixels, with a transparency and, for a picture, a size. The overlay is
// the watermark over a transparent frame of the source size; the preview shows
// the part of it inside the crop, and OK writes that part as the job's
// watermark picture, which the conversion lays at the crop's top-left corner.
#include "nextplayer.h"

#include "editor/fontsetting.h"
#include "editor/watermarkpicture.h"
#include "platform/ownfiles.h"
#include "widgets/folderdialog.h"
#include "ui_nextPlayer.h"

#include <QBuffer>
#include <QDir>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

void nextPlayer::setSizeWidgetsVisible(bool visible)
{
    for (QWidget *widget : {static_cast<QWidget *>(ui->spinBoxWatermarkWidth), static_cast<QWidget *>(ui->spinBoxWatermarkHeight),
                            static_cast<QWidget *>(ui->labelWatermark), static_cast<QWidget *>(ui->labelwater)}) {
        widget->setVisible(visible);
        widget->setEnabled(visible);
    }
}

void nextPlayer::setWatermarkChanged()
{
    overlayStale = true;
    upImage();
}

// The controls follow the check box and the chosen kind: only the chosen
// kind's controls take input, and the size boxes show for a picture alone.
void nextPlayer::enableWatermarkControls()
{
    const bool enabled = ui->checkBoxEnableWatermark->isChecked();
    const bool text = enabled && ui->radioButtonText->isChecked();
    const bool picture = enabled && ui->radioButtonPicture->isChecked();
    ui->radioButtonText->setEnabled(enabled);
    ui->radioButtonPicture->setEnabled(enabled);
    ui->lineEditText->setEnabled(text);
    ui->pushButtonFontDia->setEnabled(text);
    ui->lineEditPic->setEnabled(picture);
    ui->pushButtonPic->setEnabled(picture);
    setSizeWidgetsVisible(picture);
}

void nextPlayer::on_checkBoxEnableWatermark_clicked(bool checked)
{
    enableWatermarkControls();
    if (!checked) {
        ui->lineEditText->clear();
        ui->lineEditPic->clear();
        watermarkPicture = QImage();
    }
    setWatermarkChanged();
}

// Choosing a kind starts it afresh: the other kind's content is cleared and
// the place and transparency go back to 0.
void nextPlayer::on_radioButtonText_clicked(bool)
{
    enableWatermarkControls();
    for (QSpinBox *box : {ui->spinBoxHorizontal, ui->spinBoxVertical, ui->spinBoxTransparent})
        box->setValue(0);
    watermarkPicture = QImage();
    ui->lineEditPic->clear();
    setWatermarkChanged();
}

void nextPlayer::on_radioButtonPicture_clicked(bool)
{
    enableWatermarkControls();
    for (QSpinBox *box : {ui->spinBoxHorizontal, ui->spinBoxVertical, ui->spinBoxTransparent})
        box->setValue(0);
    ui->lineEditText->clear();
    setWatermarkChanged();
}

// The text's position is capped so that it stays inside the frame; a text
// wider than the frame is kept as typed, and the field says it will be cut.
void nextPlayer::on_lineEditText_textChanged(const QString &text)
{
    const QSize frame = source.frameSize();
    bool tooWide = false;
    if (!text.isEmpty() && !frame.isEmpty()) {
        const QFontMetrics metrics(watermarkFont);
        const int width = metrics.horizontalAdvance(text);
        tooWide = width >= frame.width();
        ui->spinBoxVertical->setMaximum(qMax(0, frame.height() - metrics.height()));
        ui->spinBoxHorizontal->setMaximum(qMax(0, frame.width() - width - 1));
    }
    ui->lineEditText->setStyleSheet(tooWide ? QStringLiteral("color: #c93c37;") : QString());
    ui->lineEditText->setToolTip(tooWide ? tr("The text is wider than the picture: its end will be cut off.") : QString());
    setWatermarkChanged();
}

namespace {
// Keeps position plus size inside the frame: what one box leaves is the other's maximum.
void capToRoom(QSpinBox *other, int room)
{
    if (room > 0)
        other->setMaximum(room);
}
}

void nextPlayer::on_spinBoxHorizontal_valueChanged(int value)
{
    capToRoom(ui->spinBoxWatermarkWidth, source.frameSize().width() - value);
    setWatermarkChanged();
}

void nextPlayer::on_spinBoxVertical_valueChanged(int value)
{
    capToRoom(ui->spinBoxWatermarkHeight, source.frameSize().height() - value);
    setWatermarkChanged();
}

void nextPlayer::on_spinBoxWatermarkWidth_valueChanged(int value)
{
    capToRoom(ui->spinBoxHorizontal, source.frameSize().width() - value);
    setWatermarkChanged();
}

void nextPlayer::on_spinBoxWatermarkHeight_valueChanged(int value)
{
    capToRoom(ui->spinBoxVertical, source.frameSize().height() - value);
    setWatermarkChanged();
}

void nextPlayer::on_spinBoxTransparent_valueChanged(int)
{
    setWatermarkChanged();
}

void nextPlayer::on_pushButtonPic_clicked()
{
    pauseForDialog();
    const QString filter = QStringList{"BMP Files (*.bmp)", "PNG Files (*.png)", "JPEG Files (*.jpg *.jpeg)",
                                       "TIFF Files (*.tiff)"}.join('\n');
    const QString path = chooseFile(this, tr("Select Picture File"), QDir::currentPath(), filter);
    if (path.isEmpty())
        return;
    const WatermarkPicture read = readWatermarkPicture(path);
    if (read.problem != WatermarkPicture::Problem::None) {
        QMessageBox::warning(this, QString(), pictureProblemText(path, read.problem));
    } else {
        ui->lineEditPic->setText(path);
        watermarkPicture = read.image;
        const QSize frame = source.frameSize();
        ui->spinBoxWatermarkHeight->setMaximum(qMax(frame.height(), 1));
        ui->spinBoxWatermarkWidth->setMaximum(qMax(frame.width(), 1));
        ui->spinBoxWatermarkHeight->setValue(watermarkPicture.height());
        ui->spinBoxWatermarkWidth->setValue(watermarkPicture.width());
        ui->spinBoxHorizontal->setMaximum(frame.width());
        ui->spinBoxVertical->setMaximum(frame.height());
        setWatermarkChanged();
    }
    playAfterDialog();
}

void nextPlayer::on_pushButtonFontDia_clicked()
{
    pauseForDialog();
    fontSetting dialog;
    dialog.setFromFont(watermarkFont);
    dialog.setTextColor(watermarkColor);
    dialog.setPreviewText(ui->lineEditText->text());
    if (dialog.exec() == QDialog::Accepted) {
        const QFont chosen = dialog.currentFont();
        watermarkFont.setFamily(chosen.family());
        watermarkFont.setBold(chosen.bold());
        watermarkFont.setItalic(chosen.italic());
        if (chosen.pointSize() > 0)
            watermarkFont.setPointSize(chosen.pointSize());
        watermarkColor = dialog.textColor();
        ui->lineEditText->setText(dialog.previewText());
        setWatermarkChanged();
    }
    playAfterDialog();
}

void nextPlayer::restoreWatermark(const QString &settings)
{
    const std::optional<WatermarkSettings> stored = WatermarkSettings::fromString(settings);
    if (!stored)
        return;
    const bool text = stored->kind == WatermarkSettings::Kind::Text;
    ui->checkBoxEnableWatermark->setChecked(true);
    (text ? ui->radioButtonText : ui->radioButtonPicture)->setChecked(true);
    enableWatermarkControls();
    if (text) {
        watermarkFont.setFamily(stored->family);
        if (stored->pointSize > 0)
            watermarkFont.setPointSize(stored->pointSize);
        watermarkFont.setBold(stored->bold);
        watermarkFont.setItalic(stored->italic);
        watermarkColor = stored->colour;
        ui->lineEditText->setText(stored->text);
    } else {
        ui->lineEditPic->setText(stored->picturePath);
        const WatermarkPicture read = readWatermarkPicture(stored->picturePath);
        watermarkPicture = read.image;
        if (read.problem != WatermarkPicture::Problem::None) {
            const QString text = pictureProblemText(stored->picturePath, read.problem) + ' '
                + tr("The job keeps its watermark as it was until you change the watermark.");
            // Said as soon as the dialog is on screen.
            QTimer::singleShot(0, this, [this, text] { QMessageBox::warning(this, QString(), text); });
        }
        for (auto [box, value] : {std::pair{ui->spinBoxWatermarkWidth, stored->width}, std::pair{ui->spinBoxWatermarkHeight, stored->height}}) {
            box->setMaximum(qMax(box->maximum(), value));
            box->setValue(value);
        }
    }
    for (auto [box, value] : {std::pair{ui->spinBoxHorizontal, stored->x}, std::pair{ui->spinBoxVertical, stored->y}}) {
        box->setMaximum(qMax(box->maximum(), value));
        box->setValue(value);
    }
    ui->spinBoxTransparent->setValue(stored->transparency);
}

std::optional<WatermarkSettings> nextPlayer::currentWatermark() const
{
    const bool text = ui->radioButtonText->isChecked();
    if (!ui->checkBoxEnableWatermark->isChecked() || (!text && !ui->radioButtonPicture->isChecked()))
        return std::nullopt;
    WatermarkSettings watermark;
    watermark.kind = text ? WatermarkSettings::Kind::Text : WatermarkSettings::Kind::Picture;
    watermark.x = ui->spinBoxHorizontal->value();
    watermark.y = ui->spinBoxVertical->value();
    watermark.transparency = ui->spinBoxTransparent->value();
    if (text) {
        watermark.family = watermarkFont.family();
        watermark.pointSize = watermarkFont.pointSize();
        watermark.bold = watermarkFont.bold();
        watermark.italic = watermarkFont.italic();
        watermark.colour = watermarkColor;
        watermark.text = ui->lineEditText->text();
    } else {
        watermark.picturePath = ui->lineEditPic->text();
        watermark.width = ui->spinBoxWatermarkWidth->value();
        watermark.height = ui->spinBoxWatermarkHeight->value();
    }
    return watermark;
}

const QImage &nextPlayer::overlay()
{
    const QSize frame = source.frameSize();
    if (!overlayStale && watermarkOverlay.size() == frame)
        return watermarkOverlay;
    overlayStale = false;
    watermarkOverlay = QImage();
    const std::optional<WatermarkSettings> watermark = currentWatermark();
    if (!watermark || frame.isEmpty())
        return watermarkOverlay;
    watermarkOverlay = QImage(frame, QImage::Format_ARGB32);
    watermarkOverlay.fill(Qt::transparent);
    QPainter painter(&watermarkOverlay);
    painter.setOpacity((100 - watermark->transparency) / 100.0);
    const QPoint at(watermark->x, watermark->y);
    if (watermark->kind == WatermarkSettings::Kind::Text) {
        painter.setPen(watermarkColor);
        painter.setFont(watermarkFont);
        painter.drawText(QRect(at, frame), Qt::AlignLeft | Qt::AlignTop, watermark->text);
    } else if (watermarkPicture.width() > 1) {
        painter.drawImage(QRect(at, QSize(watermark->width, watermark->height)), watermarkPicture);
    }
    return watermarkOverlay;
}

// Over the result preview: the part of the overlay inside the crop.
void nextPlayer::paintWatermark(QPainter &painter, const QRectF &target, const QRect &crop)
{
    const QImage &layer = overlay();
    if (!layer.isNull())
        painter.drawImage(target, layer, crop);
}

QString nextPlayer::pictureProblemText(const QString &path, WatermarkPicture::Problem problem)
{
    if (problem == WatermarkPicture::Problem::TooLarge)
        return tr("The picture %1 is too large for a watermark.").arg(path);
    return tr("The picture %1 cannot be read.").arg(path);
}

// A picture watermark as the job had it, whose picture cannot be read now:
// the job's watermark picture still holds it, and is left alone.
bool nextPlayer::keepsUnreadablePicture(const std::optional<WatermarkSettings> &watermark) const
{
    return watermark && watermark->kind == WatermarkSettings::Kind::Picture && watermarkPicture.width() <= 1
        && watermark->toString() == launchedWatermarkSettings;
}

bool nextPlayer::writeWatermarkImage()
{
    const std::optional<WatermarkSettings> watermark = currentWatermark();
    if (keepsUnreadablePicture(watermark))
        return true;
    const bool wanted = watermark.has_value();
    const QImage &layer = overlay();
    // Written in place of whatever has the name, a link included, never through it.
    QByteArray picture;
    QBuffer buffer(&picture);
    if (wanted && !layer.isNull() && buffer.open(QIODevice::WriteOnly)
        && layer.copy(crop->inSource()).save(&buffer, "PNG") && platform::replaceFile(watermarkImagePath, picture))
        return true;
    platform::replaceFile(watermarkImagePath, QByteArray());
    return !wanted;
}
