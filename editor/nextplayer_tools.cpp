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
    source.setJobDetails(frameSize, durationSeconds);
    crop->showSourceSize();
}

// The job's crop, effect and trim, as the launch hands them over.
void nextPlayer::applyLaunchSettings(const QStringList &settings)
{
    crop->applyValues(settings.mid(0, 4));
    effect->applyValues(settings.mid(4, 3));
    applyTrimSettings(settings.mid(7, 3));
}

void nextPlayer::on_resetCrop_clicked()
{
    crop->reset();
}

void nextPlayer::on_hSliderSaturation_valueChanged(int value)
{
    effect->adjust(EffectTab::Adjustment::Saturation, value);
}

void nextPlayer::on_hSliderBrightness_valueChanged(int value)
{
    effect->adjust(EffectTab::Adjustment::Brightness, value);
}

void nextPlayer::on_hSliderContrast_valueChanged(int value)
{
    effect->adjust(EffectTab::Adjustment::Contrast, value);
}

void nextPlayer::on_resetEffect_clicked()
{
    effect->reset();
}

// ---- Trim ----

// Markers stay where they are while the file's duration is unknown.
void nextPlayer::placeStartMarker(double seconds)
{
    const double duration = source.duration();
    if (duration > 0)
        ui->pushButton_3->move(static_cast<int>(seconds / duration * trackLength + startMarkerOrigin), ui->pushButton_3->y());
}

void nextPlayer::placeEndMarker(double seconds)
{
    const double duration = source.duration();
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
    return source.duration() > 0 ? qMin(end, source.duration()) : end;
}

void nextPlayer::applyTrimSettings(const QStringList &values)
{
    const double start = toInteger(values.value(0));
    const double end = values.value(1) == "-1" ? source.duration() : withinFile(toInteger(values.value(1)));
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
    if (end <= source.duration())
        showSeconds(ui->timeEditLast, end);
    on_pushButtonEnd_clicked();
}

double nextPlayer::sliderPositionSeconds(int position) const
{
    return source.duration() * position / timeSliderSteps;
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
    const int position = qMin(timeSliderSteps, static_cast<int>((x - origin) * double(timeSliderSteps) / trackLength + 0.5));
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
    crop->addTo(edit);
    effect->addTo(edit);
    edit.startMarkerX = ui->pushButton_3->x();
    edit.endMarkerX = ui->pushButton_4->x();
    edit.watermark = currentWatermark();
    return edit;
}
