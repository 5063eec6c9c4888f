/*
 * The frameless edit dialog owns one preview engine and one EditSource, and builds its crop, trim,
 * effect, watermark and transport parts over the form's widgets; each part holds references to
 * those shared objects. connectParts routes the parts' signals, so a new picture or a change to
 * the effect, crop or watermark repaints the preview region, and the trim's seeks go to the
 * transport. A launch is applied through applyLaunch and setSourceDetails. OK gathers each part's
 * values into an EditResult, and every way of ending the dialog shuts the transport down first.
 */
#include "nextplayer.h"

#include "settings/settings.h"
#include "widgets/language.h"
#include "widgets/skinneddialog.h"
#include "ui_nextPlayer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int titleStripBottom = 24;
constexpr int dragReach = 99;           // a move further sideways than this from the press is no drag step
constexpr int dragRightLimit = 777;
constexpr int resetButtonPadding = 20;
constexpr int resetButtonShift = 20;    // German and French captions are longer: the buttons start further left
const QRect previewRegion(QPoint(9, 28), QPoint(809, 489));
const QRect sourceArea(16, 65, 344, 258);
const QRect resultArea(375, 65, 344, 258);
const QColor previewBackground(40, 40, 40);

// Where the crop of a 'source' picture shown at 'imageRect' lands in the
// result area: in the proportions its frame has on the source preview, as
// large as fits, centred. The output shows the crop in these proportions.
QRectF croppedResultRect(const QRectF &imageRect, const QSize &source, const QRect &crop)
{
    // Gives the crop's size in preview pixels. For example, a 960-wide crop of a 1920-wide source
    // drawn 344 wide is 172 wide; the result area then scales that size up while keeping its
    // proportions.
    const QSizeF shown(crop.width() * imageRect.width() / source.width(),
                       crop.height() * imageRect.height() / source.height());
    const QSizeF fitted = shown.scaled(resultArea.size(), Qt::KeepAspectRatio);
    // The spare width or height left after fitting is split evenly on both sides.
    return QRectF(QPointF(resultArea.x() + (resultArea.width() - fitted.width()) / 2,
                          resultArea.y() + (resultArea.height() - fitted.height()) / 2),
                  fitted);
}

// The part of a picture rendered at 'rendered' size that shows 'crop' of its
// source of 'source' size.
QRectF renderedPart(const QRect &crop, const QSize &source, const QSize &rendered)
{
    // Each axis is scaled on its own: a crop at x 100 of a 1920-wide source rendered 960 wide
    // starts at 50.
    const double perColumn = double(rendered.width()) / source.width();
    const double perRow = double(rendered.height()) / source.height();
    return QRectF(crop.x() * perColumn, crop.y() * perRow, crop.width() * perColumn, crop.height() * perRow);
}
}

nextPlayer::nextPlayer(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::nextPlayer>())
{
    ui->setupUi(this);
    // Without a frame, the window moves only through the title-strip drag handled in the mouse
    // events.
    setWindowFlags(Qt::FramelessWindowHint);
    // Mouse tracking delivers moves with no button held, which mouseMoveEvent uses to set the
    // cursor over the crop frame.
    setMouseTracking(true);
    applySkinImage(this, "skins/default/edit_bg.png");

    ui->spinBoxHeight->hide();
    ui->spinBoxWidth->hide();
    ui->widgetASDF->hide();          // the two placeholders only hold the previews' geometry
    ui->widgetResultPreview->hide();

    makeParts();
    connectParts();
    applyLanguage();
}

nextPlayer::~nextPlayer()
{
    stopPlayback();
}

void nextPlayer::makeParts()
{
    crop = std::make_unique<CropTab>(CropWidgets{ui->spinBoxRight_X, ui->spinBoxTop_Y, ui->spinBoxRight, ui->spinBoxBottom,
                                                 ui->labelOriginal, ui->labelCropSize, ui->resetCrop},
                                     source);
    trim = std::make_unique<TrimTab>(TrimWidgets{ui->timeEditFirst, ui->timeEditLast, ui->timeEditTrim, ui->pushButtonStart,
                                                 ui->pushButtonEnd, ui->pushButtonTrim, ui->resetTrim, ui->pushButton_3,
                                                 ui->pushButton_4},
                                     source, this);
    effect = std::make_unique<EffectTab>(EffectWidgets{ui->hSliderSaturation, ui->hSliderBrightness, ui->hSliderContrast,
                                                       ui->labelSatur, ui->labelBright, ui->labelContr, ui->resetEffect},
                                         engine);
    watermark = std::make_unique<WatermarkTab>(
        WatermarkWidgets{ui->checkBoxEnableWatermark, ui->radioButtonText, ui->radioButtonPicture, ui->lineEditText,
                         ui->pushButtonFontDia, ui->lineEditPic, ui->pushButtonPic, ui->spinBoxHorizontal,
                         ui->spinBoxVertical, ui->spinBoxTransparent, ui->spinBoxWatermarkWidth,
                         ui->spinBoxWatermarkHeight, ui->labelWatermark, ui->labelwater},
        source, this);
    // The RangeReader asks the trim tab at each call, so a played range follows marker moves made
    // after the transport was built.
    transport = std::make_unique<EditTransport>(
        TransportWidgets{ui->pushButton_2, ui->pushButtonPlay, ui->pushButtonPause, ui->pushButtonStop,
                         ui->pushButtonPlayTrim, ui->horizontalSliderTime, ui->labelTime, ui->lineEditTime,
                         MuteButtons{ui->MuteButton, ui->unMuteButton, ui->horizontalSliderData}},
        engine, source, RangeReader{[this] { return trim->startSeconds(); }, [this] { return trim->endSeconds(); }});
}

// What the parts and the preview tell each other, and the dialog's own buttons.
void nextPlayer::connectParts()
{
    connect(&engine, &PreviewEngine::pictureReady, this, &nextPlayer::showNewPicture);
    connect(&engine, &PreviewEngine::engineMessage, this, &showEngineMessage);
    connect(&engine, &PreviewEngine::inputUnreadable, this, &showUnreadableInput);
    connect(crop.get(), &CropTab::changed, this, &nextPlayer::showNewPicture);
    connect(effect.get(), &EffectTab::pictureChanged, this, &nextPlayer::showNewPicture);
    connect(watermark.get(), &WatermarkTab::changed, this, &nextPlayer::showNewPicture);
    // A marker move repaints the whole window rather than only the preview region, because
    // paintEvent also draws the trim's range line.
    connect(trim.get(), &TrimTab::markersMoved, this, [this] { update(); });
    connect(trim.get(), &TrimTab::seekRequested, transport.get(), &EditTransport::seekToSeconds);
    connect(trim.get(), &TrimTab::sliderPositionPicked, transport.get(), &EditTransport::seekToSliderPosition);
    // Each position reading hands the file's length to the trim tab.
    connect(transport.get(), &EditTransport::durationRead, trim.get(), &TrimTab::limitLength);
    // Opening a watermark box pauses a running, unended playback, and closing the box resumes it.
    connect(watermark.get(), &WatermarkTab::boxOpening, transport.get(), &EditTransport::pauseForBox);
    connect(watermark.get(), &WatermarkTab::boxClosed, transport.get(), &EditTransport::playAfterBox);
    connect(ui->closeButton, &QAbstractButton::clicked, this, &nextPlayer::reject);
    connect(ui->pushButtonCancel, &QAbstractButton::clicked, this, &nextPlayer::reject);
    connect(ui->pushButtonOK, &QAbstractButton::clicked, this, &nextPlayer::acceptEdit);
}

void nextPlayer::applyLaunch(const EditedJob &job, EditTab tab)
{
    ui->textEditTime->append(job.filters.previewSource);
    source.setOutputPictures(job.outputHasPictures);
    transport->setFile(job.filters.previewSource);
    ui->tabWidgetSettings->setCurrentIndex(static_cast<int>(tab));
    watermark->applyLaunch(job.filters.watermarkImage, WatermarkSettings::fromString(job.watermarkSettings));
    crop->apply(job.crop.value_or(JobCrop{}));
    effect->apply(job.filters.effect);
    trim->apply(job.trim);
}

void nextPlayer::setSourceDetails(const QSize &frameSize, int durationSeconds)
{
    source.setJobDetails(frameSize, durationSeconds);
    // The crop tab reads the source size again now that the job's frame size is known.
    crop->showSourceSize();
}

EditResult nextPlayer::buildEditResult() const
{
    EditResult edit;
    trim->addTo(edit);
    crop->addTo(edit);
    effect->addTo(edit);
    watermark->addTo(edit);
    return edit;
}

void nextPlayer::applyLanguage()
{
    relabelInSavedLanguage([this] {
        ui->retranslateUi(this);
        adjustResetButtons();
    });
}

void nextPlayer::adjustResetButtons()
{
    setWindowTitle(tr("Edit"));
    const int language = savedLanguage();
    // Languages outside the enum's English-to-Japanese range leave the reset buttons as the form
    // made them.
    if (language < static_cast<int>(Language::English) || language > static_cast<int>(Language::Japanese))
        return;
    const bool longerCaptions = language == static_cast<int>(Language::German) || language == static_cast<int>(Language::French);
    const QFontMetrics metrics(QApplication::font());
    for (QPushButton *reset : {ui->resetCrop, ui->resetEffect, ui->resetTrim}) {
        // Each reset button is sized to the width of its translated caption plus a fixed padding.
        reset->setFixedWidth(metrics.horizontalAdvance(reset->text()) + resetButtonPadding);
        if (longerCaptions)
            reset->move(reset->x() - resetButtonShift, reset->y());
    }
}

// ---- Window and crop frame drag ----

void nextPlayer::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (event->button() != Qt::LeftButton) {
        pressMode = NoPress;
    } else if (at.y() <= titleStripBottom) {
        pressMode = InTitle;
        pressPoint = at;
    } else if (at.y() == titleStripBottom + 1) {
        pressMode = NoPress;
    } else if (at.x() >= 17 && at.x() <= 369) {
        pressMode = OverSource;
        pressPoint = at;
        // Only a press over the source preview hands its point to the crop tab, as the start of a
        // frame drag.
        crop->grab(event->position());
    } else if (at.x() >= 376 && at.x() <= 729) {
        pressMode = OverResult;
        pressPoint = at;
    } else {
        pressMode = NoPress;
    }
}

void nextPlayer::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    // The window follows only a title-strip press. A pointer more than dragReach sideways from the
    // press, or right of dragRightLimit, stops moving the window without ending the press.
    const bool dragsWindow = pressMode == InTitle && pressPoint.y() <= titleStripBottom + 1
        && qAbs(at.x() - pressPoint.x()) <= dragReach && at.x() <= dragRightLimit;
    if (dragsWindow) {
        // Taking the global position minus the press point keeps the pressed spot under the
        // pointer.
        move(event->globalPosition().toPoint() - pressPoint);
    } else if (pressMode == OverSource) {
        crop->dragTo(at);
    } else if (pressMode == NoPress) {
        // With no press held, the cursor is whatever the crop tab gives for that point.
        setCursor(crop->cursorAt(at));
    }
}

void nextPlayer::mouseReleaseEvent(QMouseEvent *)
{
    pressMode = NoPress;
    // Every release ends the crop drag, including a press that began elsewhere.
    crop->release();
}

// ---- Ending ----

void nextPlayer::stopPlayback()
{
    transport->shutDown();
}

void nextPlayer::done(int result)
{
    // Both done and closeEvent stop playback, and the destructor does it again. Repeating is
    // harmless: shutDown only stops timers and stops the player while one is active.
    stopPlayback();
    QDialog::done(result);
}

void nextPlayer::closeEvent(QCloseEvent *event)
{
    stopPlayback();
    QDialog::closeEvent(event);
}

void nextPlayer::acceptEdit()
{
    // If the typed trim times cannot be taken, or the trim refuses as empty, the dialog stays
    // open.
    if (!trim->takeTypedTimes() || trim->refuseEmpty())
        return;
    // A watermark image that cannot be written does not block the edit: the user is warned and the
    // dialog still accepts.
    if (!watermark->writeImage(crop->inSource()))
        QMessageBox::warning(this, QString(), tr("The watermark picture could not be written; the job is converted without it."));
    accept();
}

// ---- The previews ----

void nextPlayer::showNewPicture()
{
    // Until the crop tab follows the source size, each new picture makes it read that size again.
    if (!crop->followsSourceSize())
        crop->showSourceSize();
    update(previewRegion);
}

void nextPlayer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    trim->paintRangeLine(painter);
    paintPreviews(painter);
}

// The source picture letterboxed on the left; the crop of the adjusted picture
// on the right. The crop is in source pixels; the pictures are rendered at the
// size they are drawn at.
void nextPlayer::paintPreviews(QPainter &painter)
{
    const PlayerHostState &host = engine.host();
    // The last picture stays on show once the media has ended.
    if (host.adjustedImage.isNull() || host.adjustedImage.width() <= 2 || host.sourceSize.isEmpty())
        return;
    painter.fillRect(sourceArea, previewBackground);
    painter.drawImage(host.imageRect, host.sourceImage);
    // The crop is clipped to the source frame. A crop lying wholly outside the frame leaves the
    // source picture shown with no frame and no result.
    const QRect shown = crop->inSource().intersected(QRect(QPoint(0, 0), host.sourceSize));
    if (shown.isEmpty())
        return;
    painter.setPen(QPen(Qt::red, 2, Qt::DashDotLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawRect(crop->frameInPreview());
    painter.fillRect(resultArea, previewBackground);
    const QRectF result = croppedResultRect(host.imageRect, host.sourceSize, shown);
    // Only the part of the rendered adjusted image that matches the crop is drawn, scaled into the
    // result rectangle.
    painter.drawImage(result, host.adjustedImage, renderedPart(shown, host.sourceSize, host.adjustedImage.size()));
    // The watermark is painted last, over the result, placed by the result rectangle and the shown
    // crop.
    watermark->paint(painter, result, shown);
}
