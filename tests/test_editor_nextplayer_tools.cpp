// The edit dialog's Crop, Trim, Effect and Watermark tabs and the result they
// give, on a dialog that knows its job's source size and duration.
#include "editor/cropframe.h"
#include "editor/editsource.h"
#include "editor/effectvalues.h"
#include "editor/launchlist.h"
#include "editor/nextplayer.h"
#include "testmedia.h"
#include "modaldialogs.h"
#include "widgetlookup.h"
#include "deadline.h"
#include "replacedsource.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimeEdit>
#include <QTest>

namespace {
// A job with the given crop and watermark; untrimmed, neutral colours.
EditedJob jobWith(const JobCrop &crop, const QString &watermarkSettings = QString(), const QString &watermarkImage = QString())
{
    EditedJob job;
    job.crop = crop;
    job.watermarkSettings = watermarkSettings;
    job.filters.watermarkImage = watermarkImage;
    return job;
}

// Trimmed from 30 s to 90 s.
EditedJob trimmedJob()
{
    EditedJob job;
    // The two strings are the start and the length in seconds, since buildEditResult later reports
    // start 30 and duration 60 for this job.
    job.trim = TrimRange{"30", "60"};
    return job;
}

// A shared default job with no crop, trim, effect or watermark; tests that only need the dialog
// opened pass it, and being const no test can change it for the next one.
const EditedJob untouched;

// Presses a trim marker, moves the held pointer to x (dialog coordinates) and releases it.
void dragMarker(QPushButton *marker, int x)
{
    // The press lands four pixels inside the marker, so it hits the button and not the track
    // beside it.
    const QPoint grip(4, 4);
    QTest::mousePress(marker, Qt::LeftButton, {}, grip);
    // The target is turned into marker-local coordinates by subtracting the marker's current x;
    // draggingTheMarkers then expects the marker's own x, not the grip, to end at the given value.
    const QPointF to(x - marker->x(), grip.y());
    // A hand-built move event, so the left button is reported as held during the move; the global
    // position is mapped from the same local point.
    QMouseEvent move(QEvent::MouseMove, to, marker->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(marker, &move);
    QTest::mouseRelease(marker, Qt::LeftButton, {}, grip);
}

// Sets a named QTimeEdit to seconds after midnight, 90 giving 00:01:30; it only types the field,
// and the tests press pushButtonStart, pushButtonEnd or pushButtonOK to apply it.
void setTime(nextPlayer &dialog, const char *field, int seconds)
{
    child<QTimeEdit>(dialog, field)->setTime(QTime(0, 0).addSecs(seconds));
}
}

// Each private slot is one Qt Test case; a slot ending in _data fills the rows that the slot of
// the same name then runs once per row.
class EditorNextPlayerToolsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Runs once before all cases, so every case runs with the built program's folder as the
        // current directory.
        QDir::setCurrent(builtProgramFolder());
    }

    void timeTexts_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<QString>("text");
        // A negative time is shown as zero.
        QTest::newRow("negative") << -3.0 << "00:00:00";
        // Half a second rounds up, so 59.5 s becomes one minute.
        QTest::newRow("rounds up") << 59.5 << "00:01:00";
        QTest::newRow("rounds down") << 3599.4 << "00:59:59";
        // Hours do not wrap at 24: 360000 s is 100 hours.
        QTest::newRow("100 hours") << 360000.0 << "100:00:00";
    }
    void timeTexts()
    {
        QFETCH(double, seconds);
        // QTEST compares the returned text with the "text" column of the current row.
        QTEST(dialogTimeText(seconds), "text");
    }

    void cropEdgesAreEvenAndTheSizeFollows()
    {
        nextPlayer dialog;
        // The source size and the 120 s length are given directly, so no media file is read.
        dialog.setSourceDetails(QSize(640, 480), 120);
        // The crop is left, top, right, bottom; odd edges come back one lower, so 13, 7 and 101
        // become 12, 6 and 100 in the result below.
        dialog.applyLaunch(jobWith({13, 7, 0, 101}), EditTab::Crop);
        QCOMPARE(child<QLabel>(dialog, "labelOriginal")->text(), QString("640 x 480"));
        // 640 - 12 - 0 = 628 wide and 480 - 6 - 100 = 374 high, using the evened edges.
        QCOMPARE(child<QLabel>(dialog, "labelCropSize")->text(), QString("628 x 374"));
        const EditResult edit = dialog.buildEditResult();
        QCOMPARE(QList<int>({edit.cropLeft, edit.cropTop, edit.cropRight, edit.cropBottom, edit.cropWidth, edit.cropHeight}),
                 QList<int>({12, 6, 0, 100, 628, 374}));

        // spinBoxRight_X holds the left edge; setting it to 100 must lower the right box's maximum
        // so the two cuts cannot overlap.
        child<QSpinBox>(dialog, "spinBoxRight_X")->setValue(100);
        // Below 540, that is 640 minus the 100 just cut on the left.
        QVERIFY(child<QSpinBox>(dialog, "spinBoxRight")->maximum() < 540);
        // resetCrop brings every edge back to zero, so the size is the full source again.
        child<QPushButton>(dialog, "resetCrop")->click();
        QCOMPARE(child<QLabel>(dialog, "labelCropSize")->text(), QString("640 x 480"));
    }

    // A 640 x 480 source fills the 344 x 258 preview area at (16, 65).
    void cropFrameFollowsTheEdges_data()
    {
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("rightMaximum");
        QTest::addColumn<int>("leftMaximum");
        // Uncropped, each edge's maximum is 602; once the other edge is 100 it drops by that 100
        // to 502.
        QTest::newRow("uncropped") << 0 << 0 << QRect(16, 65, 344, 258) << "640 x 480" << 602 << 602;
        // 100 of 640 source columns is 53.75 of the 344 preview pixels, so the left side moves
        // from 16 to 69 while the right side stays at 360, giving width 291.
        QTest::newRow("left 100") << 100 << 0 << QRect(69, 65, 291, 258) << "540 x 480" << 502 << 602;
        QTest::newRow("right 100") << 0 << 100 << QRect(16, 65, 291, 258) << "540 x 480" << 602 << 502;
        // Both sides move inward: 69 on the left and 307 on the right, width 238.
        QTest::newRow("both 100") << 100 << 100 << QRect(69, 65, 238, 258) << "440 x 480" << 502 << 502;
    }
    void cropFrameFollowsTheEdges()
    {
        QFETCH(int, left);
        QFETCH(int, right);
        nextPlayer dialog;
        dialog.setSourceDetails(QSize(640, 480), 60);
        dialog.applyLaunch(jobWith({left, 0, right, 0}), EditTab::Crop);
        // The frame comes from CropFrame alone for the same source and margins; the dialog itself
        // is checked through its label and spin-box maxima.
        QTEST(CropFrame(QSize(640, 480)).frameOf(QMargins(left, 0, right, 0)), "frame");
        QTEST(child<QLabel>(dialog, "labelCropSize")->text(), "size");
        QTEST(child<QSpinBox>(dialog, "spinBoxRight")->maximum(), "rightMaximum");
        QTEST(child<QSpinBox>(dialog, "spinBoxRight_X")->maximum(), "leftMaximum");
    }

    void cropFrameSitsOnThePicture_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QRectF>("picture");
        // Integer left, top, right and bottom limits for dragging the frame.
        QTest::addColumn<QList<int>>("bounds");
        // A 4:3 source fills the area exactly, so the bounds are its edges: 16 + 344 = 360 and 65
        // + 258 = 323.
        QTest::newRow("4:3 fills the area") << QSize(640, 480) << QRectF(16, 65, 344, 258) << QList<int>{16, 65, 360, 323};
        QTest::newRow("16:9 between bars") << QSize(1280, 720) << QRectF(16, 97.5, 344, 193.5) << QList<int>{16, 97, 360, 290};
        QTest::newRow("portrait") << QSize(480, 640) << QRectF(91.5, 65, 193.5, 258) << QList<int>{91, 65, 284, 323};
        // A 10 x 400 source gives the same picture and bounds as the whole area rather than a
        // narrow strip.
        QTest::newRow("10 pixels wide") << QSize(10, 400) << QRectF(16, 65, 344, 258) << QList<int>{16, 65, 360, 323};
    }
    void cropFrameSitsOnThePicture()
    {
        QFETCH(QSize, source);
        const CropFrame frame(source);
        // picture() is the rectangle the source is drawn in, in dialog coordinates.
        QTEST(frame.picture(), "picture");
        const CropBounds bounds = frame.dragBounds();
        QTEST((QList<int>{bounds.left, bounds.top, bounds.right, bounds.bottom}), "bounds");
    }

    // Hovering shows what a press grabs: corners, the middles of the edges,
    // the inner part; the band between an edge and the inner part grabs nothing.
    void hoverShowsWhatAPressGrabs_data()
    {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<Qt::CursorShape>("shape");
        // Corners are taken a few pixels inside the 16..360 by 65..323 area.
        QTest::newRow("top-left corner") << QPoint(20, 70) << Qt::SizeFDiagCursor;
        QTest::newRow("top-right corner") << QPoint(355, 70) << Qt::SizeBDiagCursor;
        QTest::newRow("bottom-right corner") << QPoint(355, 318) << Qt::SizeFDiagCursor;
        QTest::newRow("bottom-left corner") << QPoint(20, 318) << Qt::SizeBDiagCursor;
        // x 188 is the middle of the area's width, 16 + 344 / 2.
        QTest::newRow("top edge") << QPoint(188, 65) << Qt::SizeVerCursor;
        QTest::newRow("right edge") << QPoint(355, 194) << Qt::SizeHorCursor;
        QTest::newRow("bottom edge") << QPoint(188, 322) << Qt::SizeVerCursor;
        QTest::newRow("left edge") << QPoint(16, 194) << Qt::SizeHorCursor;
        QTest::newRow("inner part") << QPoint(188, 194) << Qt::SizeAllCursor;
        // 24 pixels inside the left edge is neither the edge's grip nor the inner part, so the
        // plain arrow stays.
        QTest::newRow("band inside the left edge") << QPoint(40, 194) << Qt::ArrowCursor;
        // x 370 lies past the area's right side at 360.
        QTest::newRow("outside the picture") << QPoint(370, 194) << Qt::ArrowCursor;
    }
    void hoverShowsWhatAPressGrabs()
    {
        QFETCH(QPoint, at);
        nextPlayer dialog;
        dialog.setSourceDetails(QSize(640, 480), 60);
        dialog.applyLaunch(untouched, EditTab::Crop);
        // Shown so that the mouse moves reach the dialog and it can set its cursor.
        dialog.show();
        QTest::mouseMove(&dialog, at);
        // The shape is read from the dialog itself, where the hover handling sets it.
        QTEST(dialog.cursor().shape(), "shape");
    }

    // Dragged edges cut the source columns before the pointer; the whole
    // frame moves sideways with its size kept, even when it spans the full height.
    void draggingEdgesAndTheFrame()
    {
        nextPlayer dialog;
        dialog.setSourceDetails(QSize(640, 480), 60);
        dialog.applyLaunch(untouched, EditTab::Crop);
        dialog.show();
        // Hovering first puts the pointer where the press happens, as a real drag does, before the
        // held move and the release.
        auto drag = [&dialog](QPoint from, QPoint to) {
            QTest::mouseMove(&dialog, from);
            QTest::mousePress(&dialog, Qt::LeftButton, {}, from);
            QTest::mouseMove(&dialog, to);
            QTest::mouseRelease(&dialog, Qt::LeftButton, {}, to);
        };
        // Named left because spinBoxRight_X holds the left edge.
        auto *left = child<QSpinBox>(dialog, "spinBoxRight_X");
        auto *right = child<QSpinBox>(dialog, "spinBoxRight");
        // (69 - 16) x 640 / 344 is about 98.6 source columns before the pointer, kept as 98.
        drag(QPoint(20, 194), QPoint(69, 194));
        QCOMPARE(left->value(), 98);
        // (307 - 16) x 640 / 344 is about 541.4 columns before the pointer, leaving 99 to its
        // right.
        drag(QPoint(355, 194), QPoint(307, 194));
        QCOMPARE(right->value(), 99);
        QCOMPARE(child<QLabel>(dialog, "labelCropSize")->text(), QString("444 x 480"));

        // A press in the band beside the left edge grabs nothing, whatever was hovered before.
        QTest::mouseMove(&dialog, QPoint(70, 194));
        // The press is 21 pixels inside the left edge, now at 69, so it lands in the band and the
        // drag moves nothing.
        drag(QPoint(90, 194), QPoint(150, 194));
        QCOMPARE(left->value(), 98);

        // A press in the inner part moves the whole frame: the left cut shrinks, the right one
        // grows, and the upward part of the move changes no rows since the frame already spans the
        // full height.
        drag(QPoint(188, 194), QPoint(150, 150));
        QCOMPARE(QList<int>({left->value(), child<QSpinBox>(dialog, "spinBoxTop_Y")->value(), right->value(),
                             child<QSpinBox>(dialog, "spinBoxBottom")->value()}),
                 QList<int>({26, 0, 170, 0}));
        // The size label is unchanged by the move, so the frame kept its size.
        QCOMPARE(child<QLabel>(dialog, "labelCropSize")->text(), QString("444 x 480"));
    }

    // Before the first picture the frame fills the 344 x 258 preview area.
    void draggingTheLeftEdgeMovesIt()
    {
        nextPlayer dialog;
        // 688 x 516 is exactly twice the 344 x 258 area, so one preview pixel is two source
        // columns.
        dialog.setSourceDetails(QSize(688, 516), 60);
        dialog.applyLaunch(untouched, EditTab::Crop);
        dialog.show();
        auto *left = child<QSpinBox>(dialog, "spinBoxRight_X");
        // 65 + 129 = 194, the vertical middle of the area.
        const int middle = 65 + 258 / 2;
        QTest::mouseMove(&dialog, QPoint(20, middle));
        QCOMPARE(dialog.cursor().shape(), Qt::SizeHorCursor);
        QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(20, middle));
        // (66 - 16) x 2 = 100 columns, already applied while the button is still held.
        QTest::mouseMove(&dialog, QPoint(66, middle));
        QCOMPARE(left->value(), 100);
        // (116 - 16) x 2 = 200 at the release.
        QTest::mouseMove(&dialog, QPoint(116, middle));
        QTest::mouseRelease(&dialog, Qt::LeftButton, {}, QPoint(116, middle));
        QCOMPARE(left->value(), 200);
        // 688 - 200 = 488.
        QCOMPARE(child<QLabel>(dialog, "labelCropSize")->text(), QString("488 x 516"));
        QCOMPARE(child<QSpinBox>(dialog, "spinBoxTop_Y")->value(), 0);

        // The edge stops short of the right one.
        QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(116, middle));
        // x 400 lies past the picture's right side at 360.
        QTest::mouseMove(&dialog, QPoint(400, middle));
        QTest::mouseRelease(&dialog, Qt::LeftButton, {}, QPoint(400, middle));
        // The cut stops at 648, leaving 40 source columns, 20 preview pixels, between the two
        // edges.
        QCOMPARE(left->value(), 688 - 20 * 2);
    }

    // The crop frame dragged over the playing picture, whatever size the
    // picture is rendered at: each edge in turn 40 dialog pixels inward, then
    // the whole frame; the edges come out in source pixels of the upright picture.
    void draggedCropIsInSourcePixels_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QList<int>>("edges");
        // The first four numbers are the edges after the four edge drags, the last four after the
        // frame move; the move shifts cuts from left to right and from bottom to top, for example
        // 234 to 144 on the left and 235 to 324 on the right.
        QTest::newRow("1080p") << "device_source.mp4" << QSize(1920, 1080) << QList<int>{234, 232, 235, 233, 144, 286, 324, 178};
        QTest::newRow("anamorphic 720x576 16:9") << "pal_64x45.mp4" << QSize(720, 576) << QList<int>{93, 93, 94, 94, 56, 112, 130, 74};
        QTest::newRow("turned phone video") << "rotated_270.mov" << QSize(360, 640) << QList<int>{103, 104, 106, 105, 64, 126, 144, 82};
        // A 320 x 240 source is smaller than the 344 x 258 area.
        QTest::newRow("smaller than the area") << "h264_aac.mp4" << QSize(320, 240) << QList<int>{39, 39, 40, 40, 22, 46, 56, 32};
    }
    void draggedCropIsInSourcePixels()
    {
        QFETCH(QString, file);
        QFETCH(QSize, source);
        nextPlayer dialog;
        EditedJob job;
        // No setSourceDetails here: the size comes from the media file, so the test waits for the
        // label to show it.
        job.filters.previewSource = mediaPath(file);
        dialog.applyLaunch(job, EditTab::Crop);
        dialog.show();
        const QString sourceText = QStringLiteral("%1 x %2").arg(source.width()).arg(source.height());
        // QTRY retries until the label matches or deadlineMs runs out.
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(dialog, "labelOriginal")->text(), sourceText, deadlineMs);
        const QList<QSpinBox *> boxes = {child<QSpinBox>(dialog, "spinBoxRight_X"), child<QSpinBox>(dialog, "spinBoxTop_Y"),
                                         child<QSpinBox>(dialog, "spinBoxRight"), child<QSpinBox>(dialog, "spinBoxBottom")};
        // Edges in the order left, top, right, bottom.
        auto edges = [&] { return QList<int>{boxes[0]->value(), boxes[1]->value(), boxes[2]->value(), boxes[3]->value()}; };
        // The frame is recomputed from the current edges before each drag, so every press starts 2
        // pixels inside the edge as it is now.
        auto frame = [&] {
            const QList<int> cut = edges();
            return CropFrame(source).frameOf(QMargins(cut[0], cut[1], cut[2], cut[3]));
        };
        auto drag = [&dialog](QPoint from, QPoint by) {
            QTest::mouseMove(&dialog, from);
            QTest::mousePress(&dialog, Qt::LeftButton, {}, from);
            QTest::mouseMove(&dialog, from + by);
            QTest::mouseRelease(&dialog, Qt::LeftButton, {}, from + by);
        };
        drag(QPoint(frame().left() + 2, frame().center().y()), QPoint(40, 0));
        drag(QPoint(frame().center().x(), frame().top() + 2), QPoint(0, 40));
        // x + width - 2 is 2 pixels inside the right side, since QRect::right() is already one
        // pixel short of x + width.
        drag(QPoint(frame().x() + frame().width() - 2, frame().center().y()), QPoint(-40, 0));
        drag(QPoint(frame().center().x(), frame().y() + frame().height() - 2), QPoint(0, -40));
        // The four edge values are taken before the frame move, then the four after it are
        // appended.
        QList<int> found = edges();
        drag(frame().center(), QPoint(-15, 10));
        found += edges();
        QTEST(found, "edges");
    }

    // The result preview shows the crop's part of a picture rendered smaller
    // than its source: of the turned phone video's 72 x 72 white mark in its
    // top-left corner, a left crop of 36 source pixels leaves half.
    void theResultPreviewShowsTheCropOfASmallerPicture()
    {
        nextPlayer dialog;
        // 36 source columns cut on the left of the upright picture.
        EditedJob job = jobWith({36, 0, 0, 0});
        job.filters.previewSource = mediaPath("rotated_270.mov");
        dialog.applyLaunch(job, EditTab::Crop);
        dialog.show();
        // The picture's upright size is known only once the file has been read.
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(dialog, "labelOriginal")->text(), QString("360 x 640"), deadlineMs);
        // The 324 x 640 crop is shown at 130.6 x 258, centred in the result area
        // from (375, 65): the mark's half is 14 wide.
        const QPointF corner(375 + (344 - 130.6) / 2, 65);
        // Samples 8 rows below the picture's top, inside the mark's height.
        auto grey = [&](int x) { return qGray(dialog.grab().toImage().pixel((corner + QPointF(x, 8)).toPoint())); };
        // The remaining 36 of the mark's 72 columns show as about 14 pixels, so x 6 is still
        // white.
        QTRY_VERIFY_WITH_TIMEOUT(grey(6) > 200, deadlineMs);
        // x 24 lies past the mark's half, so it is dark.
        QVERIFY(grey(24) < 50);
    }

    // A 120 s file: the track is 665 pixels long.
    void trimFieldsAndMarkers()
    {
        nextPlayer dialog;
        dialog.setSourceDetails(QSize(320, 240), 120);
        dialog.applyLaunch(untouched, EditTab::Crop);
        // Without a trim the end field starts at the file's length, 120 s.
        QCOMPARE(child<QTimeEdit>(dialog, "timeEditLast")->time(), QTime(0, 2, 0));

        setTime(dialog, "timeEditFirst", 30);
        // Only the button applies the typed start and moves the marker.
        child<QPushButton>(dialog, "pushButtonStart")->click();
        QCOMPARE(child<QPushButton>(dialog, "pushButton_3")->x(), 187);
        setTime(dialog, "timeEditLast", 90);
        child<QPushButton>(dialog, "pushButtonEnd")->click();
        QCOMPARE(child<QPushButton>(dialog, "pushButton_4")->x(), 528);
        // The trim field follows start and end: 90 - 30 = 60 s.
        QCOMPARE(child<QTimeEdit>(dialog, "timeEditTrim")->time(), QTime(0, 1, 0));

        // The result takes the duration from start and end, whatever the field shows.
        setTime(dialog, "timeEditTrim", 5);
        const EditResult edit = dialog.buildEditResult();
        QCOMPARE(edit.start, 30);
        QCOMPARE(edit.duration, 60);
    }

    // A 120 s file trimmed from 00:00:30 to 00:01:30, then one field typed and
    // its OK pressed: an end beyond the file is the file's end, a trim of
    // nothing is refused with its reason and changes nothing.
    void trimLimits_data()
    {
        // Builds the expected refusal text for the given start and end.
        const auto refusal = [](const QString &start, const QString &end) {
            return QString("The trim must start before it ends: the start %1 is not before the end %2.").arg(start, end);
        };
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("typed");
        QTest::addColumn<QString>("refusal"); // empty: kept
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("duration");
        // An end of 599 s is kept as the file's end, 120 s, so the duration is 120 - 30 = 90.
        QTest::newRow("end beyond the file") << "timeEditLast" << 599 << QString() << 30 << 90;
        QTest::newRow("end at the file's end") << "timeEditLast" << 120 << QString() << 30 << 90;
        // Refused, but the result still reads the typed start 100 with a duration of 0.
        QTest::newRow("start after the end") << "timeEditFirst" << 100 << refusal("00:01:40", "00:01:30") << 100 << 0;
        QTest::newRow("start equal to the end") << "timeEditFirst" << 90 << refusal("00:01:30", "00:01:30") << 90 << 0;
        // Refused; start stays 30 and the duration is 0.
        QTest::newRow("end before the start") << "timeEditLast" << 10 << refusal("00:00:30", "00:00:10") << 30 << 0;
    }
    void trimLimits()
    {
        QFETCH(QString, field);
        QFETCH(int, typed);
        QFETCH(QString, refusal);
        // A row with an empty refusal expects no message box.
        const bool refused = !refusal.isEmpty();
        nextPlayer dialog;
        dialog.setSourceDetails(QSize(320, 240), 120);
        dialog.applyLaunch(trimmedJob(), EditTab::Crop);
        // Marker positions before typing, compared after a refused press.
        const int startMarker = child<QPushButton>(dialog, "pushButton_3")->x();
        const int endMarker = child<QPushButton>(dialog, "pushButton_4")->x();
        // qPrintable's buffer lives until the end of this statement, which is as long as setTime
        // needs it.
        setTime(dialog, qPrintable(field), typed);
        // What pressing the button tells, if anything.
        const auto pressTelling = [&dialog](const char *button) {
            QString told;
            QObject press; // a box not shown leaves no answer waiting for the next
            // The answer acts on the next QMessageBox and is tied to press, which is destroyed
            // when the lambda returns.
            answerNextModal<QMessageBox>(
                [&told](QMessageBox &box) {
                    told = box.text();
                    box.accept();
                },
                &press);
            child<QPushButton>(dialog, button)->click();
            // Empty when no box opened.
            return told;
        };
        // A typed start is applied with pushButtonStart, a typed end with pushButtonEnd.
        const QString told = pressTelling(field == "timeEditFirst" ? "pushButtonStart" : "pushButtonEnd");
        QCOMPARE(told, refusal);
        // Markers are checked only on a refusal; an accepted end moves its marker.
        if (refused) {
            QCOMPARE(child<QPushButton>(dialog, "pushButton_3")->x(), startMarker);
            QCOMPARE(child<QPushButton>(dialog, "pushButton_4")->x(), endMarker);
        }
        const EditResult edit = dialog.buildEditResult();
        QTEST(edit.start, "start");
        QTEST(edit.duration, "duration");
        // The end field never ends up past the file's 120 s.
        QVERIFY(child<QTimeEdit>(dialog, "timeEditLast")->time() <= QTime(0, 2, 0));

        // Dialog OK refuses the same trims: the dialog is not accepted.
        QCOMPARE(pressTelling("pushButtonOK"), refusal);
        // Accepted exactly when the row expects no refusal.
        QCOMPARE(dialog.result() == QDialog::Accepted, !refused);
    }

    // The tabs connect their own buttons, and nothing connects them again by
    // name: one press acts once, so a refused start is told once.
    void onePressActsOnce()
    {
        nextPlayer dialog;
        dialog.setSourceDetails(QSize(320, 240), 120);
        dialog.applyLaunch(trimmedJob(), EditTab::Crop);
        // 100 s is after the trimmed end at 90 s, so the Start press is refused.
        setTime(dialog, "timeEditFirst", 100);
        int boxes = 0;
        QObject watch;
        // Every modal that opens while watch lives is counted and accepted, so a second box would
        // neither block the test nor go uncounted.
        watchModals(
            [&boxes](QWidget *modal) {
                ++boxes;
                qobject_cast<QDialog *>(modal)->accept();
                return false;
            },
            &watch);
        child<QPushButton>(dialog, "pushButtonStart")->click();
        // Exactly one box: a second connection would show it twice.
        QCOMPARE(boxes, 1);
    }

    void draggingTheMarkers()
    {
        nextPlayer dialog;
        dialog.setSourceDetails(QSize(320, 240), 120);
        dialog.applyLaunch(untouched, EditTab::Crop);
        dialog.show();
        auto *start = child<QPushButton>(dialog, "pushButton_3");
        // Start marker dragged to dialog x 200.
        dragMarker(start, 200);
        QCOMPARE(start->x(), 200);
        // The time slider runs to 10000 at the file's end.
        QCOMPARE(child<QSlider>(dialog, "horizontalSliderTime")->value(), 2692);
        // 2692 / 10000 x 120 s is about 32.3 s, shown as 00:00:32.
        QCOMPARE(child<QTimeEdit>(dialog, "timeEditFirst")->time(), QTime(0, 0, 32));
        // 120 - 32 = 88 s, that is 00:01:28.
        QCOMPARE(child<QTimeEdit>(dialog, "timeEditTrim")->time(), QTime(0, 1, 28));

        // x 800 is past the track, so the end marker stops at the file's end, slider 10000 and
        // 00:02:00.
        dragMarker(child<QPushButton>(dialog, "pushButton_4"), 800);
        QCOMPARE(child<QSlider>(dialog, "horizontalSliderTime")->value(), 10000);
        QCOMPARE(child<QTimeEdit>(dialog, "timeEditLast")->time(), QTime(0, 2, 0));
    }

    // The chosen range is a purple line under the time slider, between the markers.
    void theTrimLineJoinsTheMarkers()
    {
        nextPlayer dialog;
        dialog.setSourceDetails(QSize(320, 240), 120);
        dialog.applyLaunch(untouched, EditTab::Crop);
        dialog.show();
        // The purple of the trim line, compared exactly.
        const QColor line(140, 20, 200);
        const int y = 354;
        auto colourAt = [&dialog](int x, int y) { return dialog.grab().toImage().pixelColor(x, y); };
        QCOMPARE(colourAt(200, y), line);
        QCOMPARE(colourAt(600, y), line);
        // Three pixels lower is no longer the line, so it is thin.
        QVERIFY(colourAt(200, y + 3) != line);

        setTime(dialog, "timeEditFirst", 60);
        child<QPushButton>(dialog, "pushButtonStart")->click();
        const int startMarker = child<QPushButton>(dialog, "pushButton_3")->x();
        // The line starts within 19 pixels right of the moved start marker and is absent 20 pixels
        // to its left.
        QCOMPARE(colourAt(startMarker + 19, y), line);
        QVERIFY(colourAt(startMarker - 20, y) != line);
    }

    // OK with a start after the end says so and keeps the dialog open.
    void anInvertedTrimIsRefused()
    {
        nextPlayer dialog;
        dialog.setSourceDetails(QSize(320, 240), 120);
        dialog.applyLaunch(untouched, EditTab::Crop);
        dialog.show();
        // The fields are typed but Start and End are not pressed; OK checks the fields itself.
        setTime(dialog, "timeEditFirst", 90);
        setTime(dialog, "timeEditLast", 30);
        QString told;
        answerNextModal<QMessageBox>([&told](QMessageBox &box) {
            told = box.text();
            box.accept();
        });
        child<QPushButton>(dialog, "pushButtonOK")->click();
        QVERIFY(!told.isEmpty());
        QVERIFY(dialog.isVisible());
        // The dialog is not accepted, so result() stays Rejected.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));

        // An end of 100 s is after the start of 90 s, so OK now accepts.
        setTime(dialog, "timeEditLast", 100);
        child<QPushButton>(dialog, "pushButtonOK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void savedTrimAndEffectsOpenAsStored()
    {
        nextPlayer dialog;
        dialog.setSourceDetails(QSize(320, 240), 120);
        EditedJob job = trimmedJob();
        // The first and third values are checked below as the saturation slider and contrast
        // label; the second is not checked here.
        job.filters.effect = {sliderToFactor("33"), sliderToOffset("35"), sliderToFactor("-33")};
        dialog.applyLaunch(job, EditTab::Crop);
        QCOMPARE(child<QSlider>(dialog, "hSliderSaturation")->value(), 33);
        QCOMPARE(child<QLabel>(dialog, "labelContr")->text(), QString("-33"));
        // The preview engine's host gets the same -33 the label shows, read through load().
        QCOMPARE(dialog.previewEngine().host().previewContrast.load(), -33);
        const EditResult edit = dialog.buildEditResult();
        QCOMPARE(edit.start, 30);
        QCOMPARE(edit.duration, 60);
    }

    // Opened before the file's length is known: the markers stay on the track.
    void unknownLengthDividesNothing()
    {
        nextPlayer dialog;
        // No setSourceDetails, so the file's length is not known.
        dialog.applyLaunch(untouched, EditTab::Crop);
        // The markers sit at the track's ends, x 30 and x 700.
        QCOMPARE(child<QPushButton>(dialog, "pushButton_3")->x(), 30);
        QCOMPARE(child<QPushButton>(dialog, "pushButton_4")->x(), 700);
        // With no length known the duration is 0.
        QCOMPARE(dialog.buildEditResult().duration, 0);
    }

    void effectChangesTheResultPreview()
    {
        nextPlayer dialog;
        EditedJob job;
        job.filters.previewSource = mediaPath("h264_aac.mp4");
        dialog.applyLaunch(job, EditTab::Crop);
        dialog.show();
        // A point inside the result area, which starts at x 375.
        const QPoint inResult(550, 190);
        // Waits for a real adjusted picture, more than 2 pixels wide.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.previewEngine().host().adjustedImage.width() > 2, deadlineMs);
        // Opened without the job's size: the labels follow the pictures.
        QTRY_COMPARE_WITH_TIMEOUT(child<QLabel>(dialog, "labelOriginal")->text(), QString("320 x 240"), deadlineMs);
        QCOMPARE(child<QLabel>(dialog, "labelCropSize")->text(), QString("320 x 240"));
        auto colourfulness = [&] {
            const QColor pixel = dialog.grab().toImage().pixelColor(inResult);
            // Largest minus smallest channel: 0 for grey, high for strong colour.
            return qMax(qMax(pixel.red(), pixel.green()), pixel.blue()) - qMin(qMin(pixel.red(), pixel.green()), pixel.blue());
        };
        QTRY_VERIFY_WITH_TIMEOUT(colourfulness() > 60, deadlineMs);
        // Saturation -100 must leave the result nearly grey, under 10.
        child<QSlider>(dialog, "hSliderSaturation")->setValue(-100);
        QTRY_VERIFY_WITH_TIMEOUT(colourfulness() < 10, deadlineMs);
    }

    // Cropped to a wide strip, the result preview shows the strip in its own
    // proportions, as the conversion writes it, not stretched over the frame.
    void resultPreviewShowsTheCropsProportions()
    {
        QTemporaryDir media;
        const QString clip = media.filePath("white.mkv");
        QProcess ffmpeg;
        // Writes a 4 s white 320 x 240 clip with ffmpeg's lavfi colour source; ffmpeg must be
        // found on the PATH.
        ffmpeg.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=c=white:size=320x240:rate=25:duration=4",
                                "-c:v", "ffv1", clip});
        // Fails the test if ffmpeg takes over 60 s or exits with an error.
        QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
        nextPlayer dialog;
        // 60 rows cut from the top and bottom leave a 320 x 120 strip.
        EditedJob job = jobWith({0, 60, 0, 60});
        job.filters.previewSource = clip;
        dialog.applyLaunch(job, EditTab::Crop);
        dialog.show();
        // The result area is 344 x 258 from (375, 65): the 320 x 120 strip fills its width and 129 of its rows.
        const auto rowsShown = [&dialog] {
            const QImage shot = dialog.grab().toImage();
            int rows = 0;
            // Column 547 is the middle of the result area, 375 + 172; rows brighter than 200 are
            // counted as shown strip.
            for (int y = 65; y < 65 + 258; ++y)
                rows += qGray(shot.pixel(547, y)) > 200;
            return rows;
        };
        // 344 x 120 / 320 = 129 rows; two rows of slack allow for scaling at the strip's edges.
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(rowsShown() - 129) <= 2, deadlineMs);
    }

    void watermarkSettingsComeBackAsStored()
    {
        // A comma-separated list of -key,value pairs; in the text, %2C stands for a comma and the
        // quotes and double space are kept.
        const QString stored = "-watermark,0,-Horizontal,300,-Vertical,150,-Transparent,20,-family,Carlito,-size,36,"
                               "-bold,1,-italic,1,-red,10,-green,20,-blue,30,-text,Hi%2C \"you\"  there,";
        nextPlayer dialog;
        dialog.setSourceDetails(QSize(640, 480), 60);
        dialog.applyLaunch(jobWith({}, stored), EditTab::Crop);
        QVERIFY(child<QCheckBox>(dialog, "checkBoxEnableWatermark")->isChecked());
        QVERIFY(child<QRadioButton>(dialog, "radioButtonText")->isChecked());
        // The %2C is shown as a comma, and quotes and both spaces survive.
        QCOMPARE(child<QLineEdit>(dialog, "lineEditText")->text(), QString("Hi, \"you\"  there"));
        QCOMPARE(child<QSpinBox>(dialog, "spinBoxHorizontal")->value(), 300);
        QCOMPARE(child<QSpinBox>(dialog, "spinBoxVertical")->value(), 150);
        // The settings written back are identical to those read.
        QCOMPARE(dialog.buildEditResult().watermark->toString(), stored);

        const QString picture = "-watermark,1,-Horizontal,20,-Vertical,20,-Transparent,30,-imagePath,/p/logo.png,"
                                "-waterWid,120,-waterHei,60";
        nextPlayer pictureDialog;
        pictureDialog.setSourceDetails(QSize(640, 480), 60);
        pictureDialog.applyLaunch(jobWith({}, picture), EditTab::Crop);
        // Picture mode still lets the user switch back to text.
        QVERIFY(child<QRadioButton>(pictureDialog, "radioButtonText")->isEnabled());
        QVERIFY(child<QRadioButton>(pictureDialog, "radioButtonPicture")->isChecked());
        // The picture's width field and its label are shown in picture mode.
        QVERIFY(!child<QSpinBox>(pictureDialog, "spinBoxWatermarkWidth")->isHidden());
        QVERIFY(!child<QLabel>(pictureDialog, "labelwater")->isHidden());
        // The picture settings also come back unchanged.
        QCOMPARE(pictureDialog.buildEditResult().watermark->toString(), picture);
    }

    void tooWideATextIsKeptAndFlagged()
    {
        nextPlayer dialog;
        // A 160 x 120 source leaves little room for 48-point text.
        dialog.setSourceDetails(QSize(160, 120), 10);
        dialog.applyLaunch(jobWith({}, "-watermark,0,-Horizontal,0,-Vertical,0,-Transparent,0,-family,Carlito,"
                                       "-size,48,-bold,1,-italic,0,-red,255,-green,255,-blue,255,-text,short,"),
                           EditTab::Crop);
        auto *text = child<QLineEdit>(dialog, "lineEditText");
        // A short text fits, so there is no tooltip.
        QVERIFY(text->toolTip().isEmpty());
        const QString wide = "a text far too wide for a small picture";
        text->setText(wide);
        QTest::qWait(100);   // repaints change nothing
        QCOMPARE(text->text(), wide);
        // The too-wide text is kept as typed and flagged through the tooltip.
        QVERIFY(!text->toolTip().isEmpty());
    }

    // A picture watermark whose picture has gone, is no longer a file to
    // read (a named pipe would keep the dialog waiting for a writer) or no
    // longer holds a picture: the dialog says so as it opens, and OK leaves
    // the job's watermark picture as it was.
    void aPictureNoLongerThereIsSaidAndTheJobKeepsItsWatermark_data()
    {
        // Adds the rows, each with a replacement column, that ReplacedSource knows; the text file
        // row is added here.
        addSourceReplacementRows();
        QTest::newRow("text file") << QString("text file");
    }
    void aPictureNoLongerThereIsSaidAndTheJobKeepsItsWatermark()
    {
        QFETCH(QString, replacement);
        QTemporaryDir folder;
        // The job's watermark picture, which OK must leave untouched.
        const QString image = folder.filePath("avsifile1.png");
        QImage overlay(320, 240, QImage::Format_ARGB32);
        overlay.fill(QColor(0, 0, 255, 128));
        // A half-transparent blue picture, whose bytes are kept to compare after OK.
        QVERIFY(overlay.save(image));
        QFile file(image);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        file.close();
        const QString missing = folder.filePath("gone.png");
        // A copy that ReplacedSource then swaps for the row's replacement.
        QVERIFY(QFile::copy(image, missing));
        const ReplacedSource replaced(missing, replacement);
        // Some replacements cannot be made on every system, and the row is skipped then.
        if (!replaced.done())
            QSKIP("the picture cannot be replaced so here");
        const QString picture = "-watermark,1,-Horizontal,20,-Vertical,20,-Transparent,0,-imagePath," + missing
            + ",-waterWid,100,-waterHei,50";

        nextPlayer dialog;
        dialog.setSourceDetails(QSize(320, 240), 10);
        dialog.applyLaunch(jobWith({}, picture, image), EditTab::Crop);
        QString told;
        answerNextModal<QMessageBox>([&told](QMessageBox &box) {
            told = box.text();
            // The answer is tied to the dialog, so it is dropped with it.
            box.accept();
        }, &dialog);
        // Showing the dialog is what brings the message.
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), 30000);
        QCOMPARE(told, "The picture " + missing
                           + " cannot be read. The job keeps its watermark as it was until you change the watermark.");
        // The path field still shows the picture's path.
        QCOMPARE(child<QLineEdit>(dialog, "lineEditPic")->text(), missing);

        child<QPushButton>(dialog, "pushButtonOK")->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The job's watermark picture is byte for byte as before.
        QCOMPARE(file.readAll(), written);
        // The watermark settings come back as they were read.
        QCOMPARE(dialog.buildEditResult().watermark->toString(), picture);
    }

    // Larger than Qt reads by default: 8000 x 8000 pixels.
    void aLargePictureIsUsed()
    {
        QTemporaryDir folder;
        const QString large = folder.filePath("large.png");
        {
            // About 192 MB at 3 bytes per pixel; the scope frees it before the dialog opens.
            QImage blue(8000, 8000, QImage::Format_RGB888);
            blue.fill(Qt::blue);
            QVERIFY(blue.save(large));
        }
        const QString image = folder.filePath("avsifile1.png");
        nextPlayer dialog;
        dialog.setSourceDetails(QSize(320, 240), 10);
        // The picture is placed at 20, 20 and scaled to 100 x 50.
        dialog.applyLaunch(jobWith({}, "-watermark,1,-Horizontal,20,-Vertical,20,-Transparent,0,-imagePath," + large
                                           + ",-waterWid,100,-waterHei,50", image),
                           EditTab::Crop);
        child<QPushButton>(dialog, "pushButtonOK")->click();
        const QImage written(image);
        // No crop, so the written picture has the source's 320 x 240 size.
        QCOMPARE(written.size(), QSize(320, 240));
        // (70, 45) lies inside 20..120 by 20..70, where the picture was drawn.
        QCOMPARE(written.pixelColor(70, 45), QColor(Qt::blue));
        // (200, 200) is outside it and stays fully transparent.
        QCOMPARE(qAlpha(written.pixel(200, 200)), 0);
    }

    // OK writes the job's watermark picture from what the dialog holds: the
    // part inside the crop, or nothing at all when the watermark is off. A
    // link planted at its name is replaced, and what it points to stays as it was.
    void okWritesTheWatermarkPicture()
    {
        QTemporaryDir folder;
        const QString image = folder.filePath("avsifile1.png");
        QTemporaryDir outside;
        const QString precious = outside.filePath("precious.png");
        QFile preciousFile(precious);
        // The link's target holds exactly 8 known bytes, checked at the end.
        QVERIFY(preciousFile.open(QIODevice::WriteOnly) && preciousFile.write("precious") == 8);
        preciousFile.close();
        // A symbolic link planted at the name OK writes to.
        QVERIFY(QFile::link(precious, image));
        const QString text = "-watermark,0,-Horizontal,8,-Vertical,8,-Transparent,0,-family,Carlito,-size,20,"
                             "-bold,1,-italic,0,-red,255,-green,0,-blue,0,-text,MARK,";
        {
            nextPlayer dialog;
            dialog.setSourceDetails(QSize(320, 240), 10);
            // 4 pixels cut on each side: 320 - 8 = 312 and 240 - 8 = 232.
            dialog.applyLaunch(jobWith({4, 4, 4, 4}, text, image), EditTab::Crop);
            child<QPushButton>(dialog, "pushButtonOK")->click();
        }
        const QImage written(image);
        QCOMPARE(written.size(), QSize(312, 232));
        bool red = false;
        // Looks for an opaque red pixel where the red text placed at 8, 8 falls.
        for (int y = 0; y < 40 && !red; ++y)
            for (int x = 0; x < 80 && !red; ++x)
                red = qAlpha(written.pixel(x, y)) > 200 && qRed(written.pixel(x, y)) > 200;
        QVERIFY(red);
        // Far from the text the picture is transparent.
        QVERIFY(qAlpha(written.pixel(300, 220)) == 0);
        // The link was replaced by a plain file.
        QVERIFY(!QFileInfo(image).isSymLink());

        // The link is planted again for the watermark-off case.
        QVERIFY(QFile::remove(image) && QFile::link(precious, image));
        nextPlayer off;
        off.setSourceDetails(QSize(320, 240), 10);
        off.applyLaunch(jobWith({}, text, image), EditTab::Crop);
        // Unchecks the enabled watermark, so OK must write nothing.
        child<QCheckBox>(off, "checkBoxEnableWatermark")->click();
        child<QPushButton>(off, "pushButtonOK")->click();
        // The file at the name is empty, and again no longer a link.
        QCOMPARE(QFileInfo(image).size(), 0);
        QVERIFY(!QFileInfo(image).isSymLink());
        // With the watermark off the result carries none.
        QVERIFY(!off.buildEditResult().watermark);
        QVERIFY(preciousFile.open(QIODevice::ReadOnly));
        // The link's target still holds its 8 bytes.
        QCOMPARE(preciousFile.readAll(), QByteArray("precious"));
    }
};

// Creates the application and runs every test slot in order.
QTEST_MAIN(EditorNextPlayerToolsTest)
#include "test_editor_nextplayer_tools.moc"
