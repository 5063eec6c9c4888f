// The Crop, Trim and Effect tabs of the edit dialog, and the edit result that
// sums them up. Crop edges are source pixels; the trim is held in the three
// time fields and the two markers under the time slider.
#include "nextplayer.h"

#include "ui_nextPlayer.h"

#include <QMessageBox>

#include <QMouseEvent>
#include <QPainter>
#include <QTime>

namespace {
constexpr int trackLength = 665;        // the markers' track under the time slider
constexpr int startMarkerOrigin = 21;
constexpr int endMarkerOrigin = 30;
constexpr int endMarkerLast = 710;     // the furthest the end marker goes
constexpr int trimLineInset = 19;      // the trim line starts this far right of the start marker's left edge
const QColor trimLineColour(140, 20, 200);

int even(int value)
{
    return value / 2 * 2;
}

int toInteger(const QString &text)
{
    return text.toInt(); // not a number: 0
}

void showSeconds(QTimeEdit *edit, double seconds)
{
    const QTime time = QTime::fromString(nextPlayer::secondsToTimeText(seconds), "hh:mm:ss");
    if (time.isValid())
        edit->setTime(time);
}
}

void nextPlayer::setSourceDetails(const QSize &frameSize, int durationSeconds)
{
    jobFrameSize = frameSize;
    jobDurationSeconds = durationSeconds;
    showSourceSize();
}

// The labels and the crop limits follow the size of the pictures once they arrive.
void nextPlayer::showSourceSize()
{
    labelledSourceSize = sourceSize();
    ui->labelOriginal->setText(QStringLiteral("%1 x %2").arg(labelledSourceSize.width()).arg(labelledSourceSize.height()));
    showCropSize();
}

QSize nextPlayer::sourceSize() const
{
    const QSize &decoded = engine.host().sourceSize;
    return decoded.isEmpty() ? jobFrameSize : decoded;
}

double nextPlayer::fileDuration() const
{
    return playDuration > 0 ? playDuration : jobDurationSeconds;
}

// The job's crop, effect and trim, as the launch hands them over.
void nextPlayer::applyLaunchSettings(const QStringList &settings)
{
    applyCropValues(settings.mid(0, 4));
    applyEffectValues(settings.mid(4, 3));
    applyTrimSettings(settings.mid(7, 3));
}

// ---- Crop ----

void nextPlayer::applyCropValues(const QStringList &values)
{
    const QList<QSpinBox *> edges = {ui->spinBoxRight_X, ui->spinBoxTop_Y, ui->spinBoxRight, ui->spinBoxBottom};
    for (int index = 0; index < edges.size(); ++index)
        edges[index]->setValue(toInteger(values.value(index)));
}

// The edges as cut: each rounded down to an even number.
QMargins nextPlayer::cropEdges() const
{
    return QMargins(even(ui->spinBoxRight_X->value()), even(ui->spinBoxTop_Y->value()), even(ui->spinBoxRight->value()),
                    even(ui->spinBoxBottom->value()));
}

QRect nextPlayer::cropInSource() const
{
    const QSize size = sourceSize();
    const QMargins edges = cropEdges();
    return QRect(edges.left(), edges.top(), qMax(0, size.width() - edges.left() - edges.right()),
                 qMax(0, size.height() - edges.top() - edges.bottom()));
}

void nextPlayer::showCropSize()
{
    const QRect crop = cropInSource();
    ui->labelCropSize->setText(QStringLiteral("%1 x %2").arg(crop.width()).arg(crop.height()));
    const QSize size = sourceSize();
    if (size.isEmpty())
        return;
    // Opposite edges always leave a frame that can still be grabbed.
    const CropFrame frame(size);
    ui->spinBoxRight->setMaximum(frame.horizontalLimit(ui->spinBoxRight_X->value()));
    ui->spinBoxRight_X->setMaximum(frame.horizontalLimit(ui->spinBoxRight->value()));
    ui->spinBoxBottom->setMaximum(frame.verticalLimit(ui->spinBoxTop_Y->value()));
    ui->spinBoxTop_Y->setMaximum(frame.verticalLimit(ui->spinBoxBottom->value()));
}

// Each of the four edge boxes, when it changes.
void nextPlayer::cropEdgeChanged()
{
    showCropSize();
    upImage();
}

void nextPlayer::on_resetCrop_clicked()
{
    applyCropValues({"0", "0", "0", "0"});
}

// ---- Effect ----

void nextPlayer::applyEffectValues(const QStringList &values)
{
    ui->hSliderSaturation->setValue(toInteger(values.value(0)));
    ui->hSliderBrightness->setValue(toInteger(values.value(1)));
    ui->hSliderContrast->setValue(toInteger(values.value(2)));
}

void nextPlayer::on_hSliderSaturation_valueChanged(int value)
{
    engine.host().previewSaturation = value;
    ui->labelSatur->setText(QString::number(value));
    showNewColours();
}

void nextPlayer::on_hSliderBrightness_valueChanged(int value)
{
    engine.host().previewBrightness = value;
    ui->labelBright->setText(QString::number(value));
    showNewColours();
}

void nextPlayer::on_hSliderContrast_valueChanged(int value)
{
    engine.host().previewContrast = value;
    ui->labelContr->setText(QString::number(value));
    showNewColours();
}

// The picture on show takes the new colours at once, also while no new
// picture comes (paused, stopped, ended).
void nextPlayer::showNewColours()
{
    engine.readjustShownPicture();
    upImage();
}

void nextPlayer::on_resetEffect_clicked()
{
    applyEffectValues({"0", "0", "0"});
}

// ---- Trim ----

// Markers stay where they are while the file's duration is unknown.
void nextPlayer::placeStartMarker(double seconds)
{
    const double duration = fileDuration();
    if (duration > 0)
        ui->pushButton_3->move(static_cast<int>(seconds / duration * trackLength + startMarkerOrigin), ui->pushButton_3->y());
}

void nextPlayer::placeEndMarker(double seconds)
{
    const double duration = fileDuration();
    if (duration > 0)
        ui->pushButton_4->move(static_cast<int>(seconds / duration * trackLength + endMarkerOrigin), ui->pushButton_4->y());
}

void nextPlayer::updateTrimDuration()
{
    const double length = secondsOf(ui->timeEditLast) - secondsOf(ui->timeEditFirst);
    if (length > 0)
        showSeconds(ui->timeEditTrim, length);
}

// An end beyond the file comes back to the file's end, once its length is known.
double nextPlayer::withinFile(double end) const
{
    return fileDuration() > 0 ? qMin(end, fileDuration()) : end;
}

void nextPlayer::applyTrimSettings(const QStringList &values)
{
    const double start = toInteger(values.value(0));
    const double end = values.value(1) == "-1" ? fileDuration() : withinFile(toInteger(values.value(1)));
    showSeconds(ui->timeEditFirst, start);
    showSeconds(ui->timeEditLast, end);
    placeStartMarker(start);
    placeEndMarker(end);
    updateTrimDuration();
}

// A start that is not before the end is refused, and the user is told why.
void nextPlayer::on_pushButtonStart_clicked()
{
    if (refuseEmptyTrim())
        return;
    const double start = secondsOf(ui->timeEditFirst);
    placeStartMarker(start);
    requestSeekToSeconds(start);
    updateTrimDuration();
}

// An end beyond the file is taken as the file's end; one that is not after
// the start is refused, and the user is told why.
void nextPlayer::on_pushButtonEnd_clicked()
{
    const double end = withinFile(secondsOf(ui->timeEditLast));
    showSeconds(ui->timeEditLast, end);
    if (refuseEmptyTrim())
        return;
    placeEndMarker(end);
    requestSeekToSeconds(end);
    updateTrimDuration();
}

void nextPlayer::on_pushButtonTrim_clicked()
{
    const double end = secondsOf(ui->timeEditFirst) + secondsOf(ui->timeEditTrim);
    if (end <= fileDuration())
        showSeconds(ui->timeEditLast, end);
    on_pushButtonEnd_clicked();
}

double nextPlayer::sliderPositionSeconds(int position) const
{
    return fileDuration() * position / sliderSteps;
}

bool nextPlayer::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && (watched == ui->pushButton_3 || watched == ui->pushButton_4)) {
        auto *marker = static_cast<QWidget *>(watched);
        const int x = marker->mapToParent(static_cast<QMouseEvent *>(event)->position().toPoint()).x();
        if (static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton)
            watched == ui->pushButton_3 ? dragStartMarkerTo(x) : dragEndMarkerTo(x);
    }
    return QDialog::eventFilter(watched, event);
}

// Moves a marker to x on the track and the preview to the time under it; returns that time.
double nextPlayer::moveMarkerTo(QWidget *marker, int x, int origin)
{
    marker->move(x, marker->y());
    const int position = qMin(sliderSteps, static_cast<int>((x - origin) * double(sliderSteps) / trackLength + 0.5));
    const double seconds = sliderPositionSeconds(position);
    ui->horizontalSliderTime->setValue(position);
    requestSeekToSeconds(seconds);
    return seconds;
}

// A marker follows the pointer along the track without passing the other one.
void nextPlayer::dragStartMarkerTo(int x)
{
    const int px = qMax(x, startMarkerOrigin);
    if (px >= ui->pushButton_4->x() - ui->pushButton_4->width())
        return;
    showSeconds(ui->timeEditFirst, moveMarkerTo(ui->pushButton_3, px, startMarkerOrigin));
    updateTrimDuration();
    update();
}

void nextPlayer::dragEndMarkerTo(int x)
{
    const int px = qMin(x, endMarkerLast);
    if (px <= ui->pushButton_3->x() + ui->pushButton_3->width())
        return;
    showSeconds(ui->timeEditLast, moveMarkerTo(ui->pushButton_4, px, endMarkerOrigin));
    updateTrimDuration();
    update();
}

// The chosen range as a line under the time slider, from the start marker to the end marker.
void nextPlayer::paintTrimLine(QPainter &painter) const
{
    const QWidget *start = ui->pushButton_3;
    const QWidget *end = ui->pushButton_4;
    const int y = start->y() + start->width() / 2;
    painter.setPen(QPen(trimLineColour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(start->x() + trimLineInset, y, end->x(), y);
}

// A trim of nothing: a start at or after the end. Start and end both at
// 00:00:00 (a length never known) stand for the whole file.
bool nextPlayer::refuseEmptyTrim()
{
    const double start = secondsOf(ui->timeEditFirst);
    const double end = withinFile(secondsOf(ui->timeEditLast));
    if (start < end || end <= 0)
        return false;
    QMessageBox::warning(this, QString(),
                         tr("The trim must start before it ends: the start %1 is not before the end %2.")
                             .arg(secondsToTimeText(start), secondsToTimeText(end)));
    return true;
}

void nextPlayer::on_resetTrim_clicked()
{
    applyTrimSettings({"0", "-1"});
}

// ---- The result ----

EditResult nextPlayer::buildEditResult() const
{
    EditResult edit;
    edit.start = static_cast<int>(secondsOf(ui->timeEditFirst));
    // From start and end: the duration field may not have caught up with a typed end.
    edit.duration = qMax(0, static_cast<int>(withinFile(secondsOf(ui->timeEditLast))) - edit.start);
    const QMargins edges = cropEdges();
    const QRect crop = cropInSource();
    edit.cropLeft = edges.left();
    edit.cropTop = edges.top();
    edit.cropRight = edges.right();
    edit.cropBottom = edges.bottom();
    edit.cropWidth = crop.width();
    edit.cropHeight = crop.height();
    edit.saturation = ui->hSliderSaturation->value();
    edit.brightness = ui->hSliderBrightness->value();
    edit.contrast = ui->hSliderContrast->value();
    edit.startMarkerX = ui->pushButton_3->x();
    edit.endMarkerX = ui->pushButton_4->x();
    edit.watermark = currentWatermark();
    return edit;
}
