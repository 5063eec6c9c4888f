// Its texts are the edit dialog's and are translated with them.
#include "editor/trimtab.h"

#include "editor/editresult.h"
#include "editor/editsource.h"
#include "editor/sectiontimeedit.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int trackLength = 665;        // the markers' track under the time slider
constexpr int startMarkerOrigin = 21;
constexpr int endMarkerOrigin = 30;
constexpr int endMarkerLast = 710;     // the furthest the end marker goes
constexpr int trimLineInset = 19;      // the trim line starts this far right of the start marker's left edge
const QColor trimLineColour(140, 20, 200);

double secondsOf(const QTimeEdit *edit)
{
    const QTime time = edit->time();
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

void showSeconds(QTimeEdit *edit, double seconds)
{
    const QTime time = QTime::fromString(dialogTimeText(seconds), "hh:mm:ss");
    if (time.isValid())
        edit->setTime(time);
}

// The refusal of a start after the file's pictures or sound, with the start
// (%1) and the last second a trim may start at (%2) still to fill in.
QString contentEndReason(TrimStartLimit::Content content)
{
    if (content == TrimStartLimit::Sound)
        return QCoreApplication::translate("nextPlayer", "The trim must start before the file's sound ends: the start %1 is after the end of the file's sound, at %2.");
    return QCoreApplication::translate("nextPlayer", "The trim must start before the file's pictures end: the start %1 is after the file's last picture, at %2.");
}
}

TrimTab::TrimTab(const TrimWidgets &widgets, const EditSource &source, QWidget *dialog)
    : widgets(widgets)
    , source(source)
    , dialog(dialog)
{
    connect(widgets.applyStart, &QAbstractButton::clicked, this, &TrimTab::applyStart);
    connect(widgets.applyEnd, &QAbstractButton::clicked, this, &TrimTab::applyEnd);
    connect(widgets.applyLength, &QAbstractButton::clicked, this, &TrimTab::applyLength);
    connect(widgets.reset, &QAbstractButton::clicked, this, &TrimTab::reset);
    widgets.startMarker->installEventFilter(this);
    widgets.endMarker->installEventFilter(this);
}

double TrimTab::startSeconds() const
{
    return secondsOf(widgets.start);
}

double TrimTab::endSeconds() const
{
    return reachedEnd(secondsOf(widgets.end));
}

// Markers stay where they are while the file's duration is unknown.
void TrimTab::placeStartMarker(double seconds)
{
    const double duration = source.duration();
    if (duration > 0)
        widgets.startMarker->move(static_cast<int>(seconds / duration * trackLength + startMarkerOrigin), widgets.startMarker->y());
}

void TrimTab::placeEndMarker(double seconds)
{
    const double duration = source.duration();
    if (duration > 0)
        widgets.endMarker->move(static_cast<int>(seconds / duration * trackLength + endMarkerOrigin), widgets.endMarker->y());
}

void TrimTab::updateLength()
{
    const int length = keptSeconds();
    if (length > 0)
        showSeconds(widgets.length, length);
}

// The whole seconds the trim keeps, as its job lists them. 0 when it keeps
// nothing: its start not before its end, or after the file's last picture
// (an output with pictures) or the file's sound (an output of sound alone).
// A start in the file's last, partial second keeps that part as a second.
int TrimTab::keptSeconds() const
{
    const int start = static_cast<int>(startSeconds());
    const double end = endSeconds();
    const std::optional<TrimStartLimit> limit = source.startLimitBefore(end);
    return start < end && (!limit || start <= limit->latestStart) ? qMax(1, static_cast<int>(end) - start) : 0;
}

// An end beyond the file comes back to the file's end, once its length is known.
double TrimTab::withinFile(double end) const
{
    return source.duration() > 0 ? qMin(end, source.duration()) : end;
}

// The fields hold whole seconds: an end at or past the file's last whole
// second stands for the file's end, which may lie up to a second later.
double TrimTab::reachedEnd(double end) const
{
    return source.duration() > 0 && end >= source.duration() ? source.end() : end;
}

void TrimTab::apply(const std::optional<TrimRange> &trim)
{
    if (!trim) {
        showRange(0, source.duration());
        return;
    }
    const int start = QString::fromStdString(trim->start).toInt();
    showRange(start, withinFile(start + QString::fromStdString(trim->duration).toInt()));
}

void TrimTab::showRange(double start, double end)
{
    showSeconds(widgets.start, start);
    showSeconds(widgets.end, end);
    placeStartMarker(start);
    placeEndMarker(end);
    updateLength();
}

void TrimTab::reset()
{
    apply(std::nullopt);
}

bool TrimTab::takeTypedTimes()
{
    bool taken = true;
    for (SectionTimeEdit *field : {widgets.start, widgets.end, widgets.length})
        taken = field->finishTyping() && taken;
    return taken;
}

void TrimTab::applyStart()
{
    if (!takeTypedTimes() || refuseEmpty())
        return;
    const double start = startSeconds();
    placeStartMarker(start);
    emit seekRequested(start);
    updateLength();
}

void TrimTab::applyEnd()
{
    if (!takeTypedTimes())
        return;
    const double end = withinFile(endSeconds());
    showSeconds(widgets.end, end);
    if (refuseEmpty())
        return;
    placeEndMarker(end);
    emit seekRequested(end);
    updateLength();
}

void TrimTab::applyLength()
{
    if (!takeTypedTimes())
        return;
    const double end = startSeconds() + secondsOf(widgets.length);
    if (end <= source.duration())
        showSeconds(widgets.end, end);
    applyEnd();
}

void TrimTab::limitLength(double fileSeconds)
{
    const QTime longest = QTime::fromString(dialogTimeText(fileSeconds), "hh:mm:ss");
    if (longest.isValid())
        widgets.length->setMaximumTime(longest);
}

bool TrimTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseMove && (watched == widgets.startMarker || watched == widgets.endMarker)) {
        auto *marker = static_cast<QWidget *>(watched);
        const int x = marker->mapToParent(static_cast<QMouseEvent *>(event)->position().toPoint()).x();
        if (static_cast<QMouseEvent *>(event)->buttons() & Qt::LeftButton)
            watched == widgets.startMarker ? dragStartMarkerTo(x) : dragEndMarkerTo(x);
    }
    return QObject::eventFilter(watched, event);
}

// Moves a marker to x on the track and the preview to the time under it; returns that time.
double TrimTab::moveMarkerTo(QWidget *marker, int x, int origin)
{
    marker->move(x, marker->y());
    const int position = qMin(timeSliderSteps, static_cast<int>((x - origin) * double(timeSliderSteps) / trackLength + 0.5));
    emit sliderPositionPicked(position);
    return source.duration() * position / timeSliderSteps;
}

// A marker follows the pointer along the track without passing the other one.
void TrimTab::dragStartMarkerTo(int x)
{
    const int px = qMax(x, startMarkerOrigin);
    if (px >= widgets.endMarker->x() - widgets.endMarker->width())
        return;
    showSeconds(widgets.start, moveMarkerTo(widgets.startMarker, px, startMarkerOrigin));
    updateLength();
    emit markersMoved();
}

void TrimTab::dragEndMarkerTo(int x)
{
    const int px = qMin(x, endMarkerLast);
    if (px <= widgets.startMarker->x() + widgets.startMarker->width())
        return;
    showSeconds(widgets.end, moveMarkerTo(widgets.endMarker, px, endMarkerOrigin));
    updateLength();
    emit markersMoved();
}

void TrimTab::paintRangeLine(QPainter &painter) const
{
    const QWidget *start = widgets.startMarker;
    const QWidget *end = widgets.endMarker;
    const int y = start->y() + start->width() / 2;
    painter.setPen(QPen(trimLineColour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.drawLine(start->x() + trimLineInset, y, end->x(), y);
}

// A trim of nothing: a start at or after the end, or after the end of the
// file's content that the job's output holds. Start and end both at 00:00:00
// (a length never known) stand for the whole file.
bool TrimTab::refuseEmpty()
{
    const double end = endSeconds();
    if (keptSeconds() > 0 || end <= 0)
        return false;
    QMessageBox::warning(dialog, QString(), emptyTrimReason(end));
    return true;
}

// Why a trim to 'end' keeps nothing, in the times the user sees: the end as
// its field shows it, or the last second a trim may start at before the
// file's pictures or sound end, so that every start after the time told is
// refused and none up to it.
QString TrimTab::emptyTrimReason(double end) const
{
    const double start = startSeconds();
    const std::optional<TrimStartLimit> limit = source.startLimitBefore(end);
    if (start < end && limit)
        return contentEndReason(limit->endingContent).arg(dialogTimeText(start), dialogTimeText(limit->latestStart));
    return QCoreApplication::translate("nextPlayer", "The trim must start before it ends: the start %1 is not before the end %2.")
        .arg(dialogTimeText(start), dialogTimeText(secondsOf(widgets.end)));
}

void TrimTab::addTo(EditResult &edit) const
{
    edit.start = static_cast<int>(startSeconds());
    // From start and end: the length field may not have caught up with a typed end.
    edit.duration = keptSeconds();
    edit.startMarkerX = widgets.startMarker->x();
    edit.endMarkerX = widgets.endMarker->x();
}
