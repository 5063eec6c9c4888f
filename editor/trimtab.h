#pragma once
// The Trim tab of the edit dialog: the part of the file to convert, as a start,
// an end and the length between them, each in a time field with its own OK
// button, and two markers under the time slider that show the start and the
// end and can be dragged along it. Applying a time moves its marker and asks
// for the preview to be sought there, so that the user sees the picture at the cut.
#include "jobcore/jobarguments.h"

#include <QObject>
#include <optional>

class EditSource;
class QAbstractButton;
class QPainter;
class SectionTimeEdit;
class QWidget;
struct EditResult;

struct TrimWidgets {
    SectionTimeEdit *start = nullptr;
    SectionTimeEdit *end = nullptr;
    SectionTimeEdit *length = nullptr;
    QAbstractButton *applyStart = nullptr;
    QAbstractButton *applyEnd = nullptr;
    QAbstractButton *applyLength = nullptr;
    QAbstractButton *reset = nullptr;
    QWidget *startMarker = nullptr;
    QWidget *endMarker = nullptr;
};

class TrimTab : public QObject {
    Q_OBJECT
public:
    // 'dialog' carries the tab's message boxes.
    TrimTab(const TrimWidgets &widgets, const EditSource &source, QWidget *dialog);

    // The job's trim, its start and duration read as whole seconds (0 when
    // not a number); none is the whole file.
    void apply(const std::optional<TrimRange> &trim);
    void reset();
    // Takes the times typed into the fields; false when one was no time and
    // its field refused it, which holds back what the time was wanted for.
    bool takeTypedTimes();
    // A start that is not before the end is refused, and the user is told why.
    void applyStart();
    // An end beyond the file is taken as the file's end; one that is not after
    // the start is refused, and the user is told why.
    void applyEnd();
    void applyLength();

    double startSeconds() const;
    // Where the trim ends: the end field, or the file's real end where the field stands for it.
    double endSeconds() const;
    // The file's length as the preview reads it caps the length field.
    void limitLength(double fileSeconds);
    // A trim of nothing, or of none of the file's pictures where the job's
    // output holds pictures, or of none of its sound where the output is sound
    // alone, is refused with a box that says why: true when it was.
    bool refuseEmpty();
    void addTo(EditResult &edit) const;
    // The chosen range as a line under the time slider, from the start marker to the end marker.
    void paintRangeLine(QPainter &painter) const;

    // Drags the markers: a pressed button keeps the pointer, so its moves are taken here.
    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void seekRequested(double seconds);
    // A marker was dragged to this place on the time slider.
    void sliderPositionPicked(int position);
    void markersMoved();

private:
    void showRange(double start, double end);
    void placeStartMarker(double seconds);
    void placeEndMarker(double seconds);
    void updateLength();
    int keptSeconds() const;
    QString emptyTrimReason(double end) const;
    double withinFile(double end) const;
    double reachedEnd(double end) const;
    double moveMarkerTo(QWidget *marker, int x, int origin);
    void dragStartMarkerTo(int x);
    void dragEndMarkerTo(int x);

    TrimWidgets widgets;
    const EditSource &source;
    QWidget *dialog;
};
