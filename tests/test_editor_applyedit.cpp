// An edited job converts as previewed: a grey clip with a crop, a 2 s trim,
// more brightness and a red text watermark, converted by the real encoder.
#include "batchfixture.h"
#include "editor/applyedit.h"
#include "editor/effectvalues.h"
#include "editor/launchlist.h"
#include "editor/nextplayer.h"
#include "jobcore/commandassembly.h"
#include "jobs/jobrow.h"
#include "jobs/mergegroups.h"
#include "mediareport.h"
#include "testmedia.h"
#include "widgetlookup.h"
#include "deadline.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeEdit>

namespace {
// The process gets 120000 ms, two minutes. On a timeout the function returns false without reading
// output. Only stdout is kept, and success means a normal exit with code 0.
bool run(const QString &program, const QStringList &arguments, QByteArray *output = nullptr)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000))
        return false;
    if (output)
        *output = process.readAllStandardOutput();
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

// The first picture of 'file' as RGB.
QImage firstPicture(const QString &file, const QSize &size)
{
    QByteArray pixels;
    // ffmpeg decodes a single frame as raw rgb24 and writes it to stdout.
    if (!run("ffmpeg", {"-v", "error", "-i", file, "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"}, &pixels))
        return {};
    // The bytes are read as rows of width × 3 bytes, so size must match the file's frame size.
    // copy() takes the pixels out of the byte array, which is freed when the function returns.
    return QImage(reinterpret_cast<const uchar *>(pixels.constData()), size.width(), size.height(), size.width() * 3,
                  QImage::Format_RGB888)
        .copy();
}
}

class EditorApplyEditTest : public QObject {
    Q_OBJECT
private slots:
    // Typed in one dialog, applied to the job, handed to the next dialog.
    void watermarkTextComesBackInTheNextEdit()
    {
        const ScratchProgramFolder program;
        // Quotes and a double space must survive being stored in the job and read back.
        const QString text = "Hi, \"you\"  there";
        QTreeWidgetItem job;
        JobRow row(&job);
        row.setArguments(JobArguments({"-i", "in.avi", "-y", "out.mp4"}));
        row.setFilterValues({"1", "0", "1", "in.avi", "tmp/avsifile3.ad", "tmp/avsifile3.png"});

        nextPlayer first;
        first.setSourceDetails(QSize(320, 240), 10);
        first.applyLaunch(EditedJob::of(row), EditTab::Crop);
        child<QCheckBox>(first, "checkBoxEnableWatermark")->click();
        child<QRadioButton>(first, "radioButtonText")->click();
        child<QLineEdit>(first, "lineEditText")->setText(text);
        // The first dialog's result is written into the job. The second dialog below is launched
        // from that same row.
        applyEditResult(&job, first.buildEditResult());

        nextPlayer next;
        next.setSourceDetails(QSize(320, 240), 10);
        next.applyLaunch(EditedJob::of(row), EditTab::Crop);
        QVERIFY(child<QRadioButton>(next, "radioButtonText")->isChecked());
        QCOMPARE(child<QLineEdit>(next, "lineEditText")->text(), text);
    }

    // What the job shows follows its crop and trim: an FLV job of an anamorphic
    // PAL source is written in square pixels in the crop's shape, at the
    // source's height; a crop cleared to the whole frame gives the whole
    // picture's shape back; the estimate covers the trimmed length.
    void shownValuesFollowTheEdit()
    {
        QTreeWidgetItem job;
        JobRow row(&job);
        row.setArguments(JobArguments({"-i", "pal.mp4", "-y", "-s", "720x576", "-b:v", "768K", "-vcodec", "flv",
                                       "-acodec", "libmp3lame", "-ab", "96K", "out.flv"}));
        JobProperties properties;
        properties.sourceFrameSize = "720x576";
        properties.sourceAspect = "1.333";
        properties.sourceAudioCodec = "aac";
        properties.durationSeconds = 64;
        properties.outputFrameSize = "720x576";
        properties.outputVideoBitrate = "768";
        row.setProperties(properties);

        EditResult edit;
        // Duration 32 s. Video at 768 kbit/s plus audio at 96 kbit/s gives 864 kbit/s; 864 × 32 /
        // 8 / 1024 = 3.375 MB.
        edit.duration = 32;
        edit.cropLeft = 40;
        edit.cropTop = 20;
        edit.cropRight = 520;
        edit.cropBottom = 356;
        edit.cropWidth = 160;
        // The 160x200 crop, widened by the source's pixel aspect (1.333 over 720/576), comes to a
        // little over 491 pixels wide at height 576, and is written as 492.
        edit.cropHeight = 200;
        applyEditResult(&job, edit);
        QCOMPARE(JobRow::of(&job).properties().outputFrameSize, "492x576");
        QCOMPARE(JobRow::of(&job).properties().estimatedSizeMB, "3.375");
        // 3.375 shows as 3.3 in the Size column, so the last decimal is cut off rather than
        // rounded.
        QCOMPARE(job.text(JobColumn::Size), "3.3MB");

        edit.cropLeft = edit.cropTop = edit.cropRight = edit.cropBottom = 0;
        edit.cropWidth = 720;
        edit.cropHeight = 576;
        applyEditResult(&job, edit);
        // 720 × 1.333 / 1.25 is about 767.8, written as 768: the whole frame's display shape.
        QCOMPARE(JobRow::of(&job).properties().outputFrameSize, "768x576");
    }

    // A trimmed member of a merge group: the group's output is as long as its members' together.
    void groupTotalsFollowAMembersEdit()
    {
        QTreeWidgetItem group;
        // Two members of 10 s and 8 s make 18 s of output in the group.
        for (int seconds : {10, 8}) {
            auto *member = new QTreeWidgetItem(&group);
            JobRow row(member);
            row.setArguments(JobArguments({"-i", "in.avi", "-y", "out.mp4"}));
            row.setDuration(seconds);
            row.setOutputDuration(seconds);
        }
        updateMergeGroupTotals(&group);
        QCOMPARE(JobRow::of(&group).outputDurationSeconds(), 18);

        EditResult trim;
        trim.start = 1;
        trim.duration = 4;
        // The second member is trimmed from 8 s to 4 s, so the group's output becomes 10 + 4 = 14
        // s. The group's source duration stays 18 s.
        applyEditResult(group.child(1), trim);
        QCOMPARE(JobRow::of(&group).outputDurationSeconds(), 14);
        QCOMPARE(group.text(JobColumn::Output), QString("00:00:14"));
        QCOMPARE(JobRow::of(&group).durationSeconds(), 18);
    }

    void editedJobConvertsAsPreviewed()
    {
        const ScratchProgramFolder program;
        QTemporaryDir media;
        const QString clip = media.filePath("grey.mp4");
        // A 5 s clip of flat grey 0x606060 at 320x240, with a sine tone for audio.
        QVERIFY(run("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "color=c=0x606060:size=320x240:rate=25:duration=5",
                               "-f", "lavfi", "-i", "sine=duration=5", "-c:v", "libx264", "-preset", "ultrafast",
                               "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", clip}));
        QTreeWidget list;
        ParameterChoice sameSize = smallMpeg4Choice();
        // VSize Auto keeps the source size, which is why the report is checked for 320x240.
        sameSize.of(Parameter::VSize) = {"Auto", 0};
        QTreeWidgetItem *job = appendProbedJob(&list, clip, media.path(), true, sameSize);

        nextPlayer dialog;
        dialog.setSourceDetails(QSize(320, 240), 5);
        EditedJob edited = EditedJob::of(JobRow::of(job));
        // Cutting 40 from the left and 20 from the top leaves 280x220.
        edited.crop = JobCrop{40, 20, 0, 0};
        // The effect values are saturation, brightness and contrast, in that order; slider value
        // "0" leaves a value unchanged.
        edited.filters.effect = {sliderToFactor("0"), sliderToOffset("40"), sliderToFactor("0")};
        // Start at 1 s and keep 2 s, which gives the roughly 2 s duration checked below.
        edited.trim = TrimRange{"1", "2"};
        edited.watermarkSettings = "-watermark,0,-Horizontal,60,-Vertical,40,-Transparent,0,-family,Carlito,-size,40,"
                                   "-bold,1,-italic,0,-red,255,-green,0,-blue,0,-text,MMMM,";
        dialog.applyLaunch(edited, EditTab::Crop);
        child<QPushButton>(dialog, "pushButtonOK")->click();
        applyEditResult(job, dialog.buildEditResult());

        const QStringList command = buildJobCommand(
            commandSourceOf(JobRow::of(job).arguments().toStringList(), JobRow::of(job).filterValues()),
            QDir::currentPath());
        QVERIFY(run(QDir::current().filePath("mrqenc"), command));
        // The last argument of the built command is the output file.
        const QString output = command.last();

        const QString report = ffprobeReport(output);
        QVERIFY2(report.contains("width=320") && report.contains("height=240"), qPrintable(report));
        QVERIFY2(qAbs(reportedDuration(report) - 2.0) < 0.2, qPrintable(report));

        const QImage picture = firstPicture(output, QSize(320, 240));
        QVERIFY(!picture.isNull());
        // Brighter than the source's 0x60 away from the watermark.
        QVERIFY(qGray(picture.pixel(300, 220)) > 0x60 + 20);
        // Red letters where the watermark stands: at (60, 40) of the source,
        // (20, 20) of the crop, stretched from 280x220 back to 320x240. The
        // brightness acts on the picture under them, as in the preview: the
        // letters stay pure red instead of turning pink.
        int red = 0;
        // The search covers 100 × 60 = 6000 pixels around the letters' position. More than 100
        // pure red pixels must be found.
        for (int y = 20; y < 80; ++y)
            for (int x = 20; x < 120; ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                red += pixel.red() > 180 && pixel.green() < 70 && pixel.blue() < 70;
            }
        QVERIFY2(red > 100, qPrintable(QString::number(red)));
        // (10, 10) maps back to about (49, 29) of the source, above and to the left of the
        // watermark at (60, 40), so it must stay grey: red and green within 20 of each other.
        const QColor corner = picture.pixelColor(10, 10);
        QVERIFY(corner.red() - corner.green() < 20);
    }

    // The dialog counts whole seconds: an edit that leaves the trim at the end
    // of the file keeps the file's last fraction of a second.
    void trimToTheEndKeepsTheWholeFile()
    {
        const ScratchProgramFolder program;
        QTemporaryDir media;
        const QString clip = media.filePath("clip.mp4");
        // The clip lasts 4.8 s. The probe counts this as 4 whole seconds.
        QVERIFY(run("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=4.8", "-c:v",
                               "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", clip}));
        QTreeWidget list;
        QTreeWidgetItem *job = appendProbedJob(&list, clip, media.path());
        QCOMPARE(JobRow::of(job).durationSeconds(), 4);

        nextPlayer dialog;
        dialog.setSourceDetails(QSize(320, 240), int(JobRow::of(job).durationSeconds()));
        dialog.applyLaunch(EditedJob::of(JobRow::of(job)), EditTab::Trim);
        applyEditResult(job, dialog.buildEditResult());
        // The dialog writes a trim of 4 whole seconds.
        QCOMPARE(JobRow::of(job).arguments().trim()->duration, std::string("4"));

        const QStringList command = buildJobCommand(JobRow::of(job).commandSource(), QDir::currentPath());
        QVERIFY(run(QDir::current().filePath("mrqenc"), command));
        const QString report = ffprobeReport(command.last());
        // More than 4.6 s shows that the last 0.8 s is kept, with some margin for frame timing.
        QVERIFY2(reportedDuration(report) > 4.6, qPrintable(report));
    }

    // A second trim replaces the first; 00:00:00 to 00:00:00 gives the whole
    // file back: in the Output column, the next dialog and the converted file.
    void secondTrimReplacesTheFirst_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("outputColumn");
        QTest::addColumn<double>("convertedSeconds");
        QTest::newRow("both zero: the whole file") << 0 << 0 << "00:00:04" << 4.0;
        QTest::newRow("another trim") << 2 << 3 << "00:00:01" << 1.0;
    }
    void secondTrimReplacesTheFirst()
    {
        const ScratchProgramFolder program;
        QTemporaryDir outputs;
        QTreeWidget list;
        QTreeWidgetItem *job = appendProbedJob(&list, mediaPath("h264_aac.mp4"), outputs.path());
        // Each call opens a new dialog on the job's current state. This way the second trim sees
        // what the first one left behind.
        const auto trim = [job](int start, int end) {
            nextPlayer dialog;
            dialog.setSourceDetails(QSize(320, 240), int(JobRow::of(job).durationSeconds()));
            dialog.applyLaunch(EditedJob::of(JobRow::of(job)), EditTab::Trim);
            child<QTimeEdit>(dialog, "timeEditFirst")->setTime(QTime(0, 0).addSecs(start));
            child<QTimeEdit>(dialog, "timeEditLast")->setTime(QTime(0, 0).addSecs(end));
            applyEditResult(job, dialog.buildEditResult());
        };
        // Trimming from 1 s to 3 s gives 2 s of output.
        trim(1, 3);
        QCOMPARE(job->text(JobColumn::Output), QString("00:00:02"));
        QFETCH(int, start);
        QFETCH(int, end);
        trim(start, end);
        QTEST(job->text(JobColumn::Output), "outputColumn");
        QTEST(double(JobRow::of(job).convertedSeconds()), "convertedSeconds");

        const QStringList command = buildJobCommand(JobRow::of(job).commandSource(), QDir::currentPath());
        QVERIFY(run(QDir::current().filePath("mrqenc"), command));
        const QString report = ffprobeReport(command.last());
        QFETCH(double, convertedSeconds);
        QVERIFY2(qAbs(reportedDuration(report) - convertedSeconds) < 0.2, qPrintable(report));
    }

    // The colour sliders: the output shows the colours the result preview showed.
    void outputHasThePreviewsColours_data()
    {
        QTest::addColumn<int>("saturation");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("contrast");
        QTest::newRow("less contrast") << 0 << 0 << -40;
        QTest::newRow("more contrast") << 0 << 0 << 30;
        QTest::newRow("darker") << 0 << -20 << 0;
        QTest::newRow("brighter and paler") << -50 << 30 << 0;
        QTest::newRow("all three") << 40 << -10 << -30;
    }
    void outputHasThePreviewsColours()
    {
        QFETCH(int, saturation);
        QFETCH(int, brightness);
        QFETCH(int, contrast);
        const ScratchProgramFolder program;
        QTemporaryDir media;
        const QString clip = media.filePath("colours.mp4");
        const QString quadrant = "size=160x120:rate=25:duration=2";
        // Four 160x120 quadrants (grey, reddish, bluish and greenish) are stacked into 320x240.
        // They are encoded losslessly with -qp 0, so the source colours are exact.
        QVERIFY(run("ffmpeg", {"-v", "error", "-f", "lavfi", "-i",
                               QString("color=c=0x808080:%1[a];color=c=0xb04848:%1[b];color=c=0x4848b0:%1[c];"
                                       "color=c=0x3c6c3c:%1[d];[a][b]hstack[top];[c][d]hstack[bottom];[top][bottom]vstack")
                                   .arg(quadrant),
                               "-c:v", "libx264", "-preset", "ultrafast", "-qp", "0", "-pix_fmt", "yuv420p", clip}));
        QTreeWidget list;
        ParameterChoice sameSize = smallMpeg4Choice();
        sameSize.of(Parameter::VSize) = {"Auto", 0};
        // A high bitrate keeps compression from moving the written colours away from the preview.
        sameSize.of(Parameter::VBitrate) = {"2000K", 1};
        QTreeWidgetItem *job = appendProbedJob(&list, clip, media.path(), true, sameSize);

        nextPlayer dialog;
        EditedJob edited = EditedJob::of(JobRow::of(job));
        edited.filters.effect = {sliderToFactor(QString::number(saturation)), sliderToOffset(QString::number(brightness)),
                                 sliderToFactor(QString::number(contrast))};
        dialog.applyLaunch(edited, EditTab::Effect);
        // The preview is only produced once the dialog is shown. QTRY waits until the adjusted
        // image has more than two columns.
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.previewEngine().host().adjustedImage.width() > 2, deadlineMs);
        // The copy keeps the preview after the dialog is rejected.
        const QImage preview = dialog.previewEngine().host().adjustedImage.copy();
        applyEditResult(job, dialog.buildEditResult());
        dialog.reject();

        const QStringList command = buildJobCommand(
            commandSourceOf(JobRow::of(job).arguments().toStringList(), JobRow::of(job).filterValues()),
            QDir::currentPath());
        QVERIFY(run(QDir::current().filePath("mrqenc"), command));
        const QImage output = firstPicture(command.last(), QSize(320, 240));
        QVERIFY(!output.isNull());
        // The centre of each quadrant, well away from the edges where colours blend.
        for (const QPoint &centre : {QPoint(80, 60), QPoint(240, 60), QPoint(80, 180), QPoint(240, 180)}) {
            const QColor shown = preview.pixelColor(centre);
            const QColor written = output.pixelColor(centre);
            // The largest single channel difference between preview and output must be at most 8.
            const int apart = qMax(qMax(qAbs(shown.red() - written.red()), qAbs(shown.green() - written.green())),
                                   qAbs(shown.blue() - written.blue()));
            QVERIFY2(apart <= 8, qPrintable(QString("at (%1, %2): shown %3, written %4")
                                                .arg(centre.x()).arg(centre.y()).arg(shown.name(), written.name())));
        }
    }
};

QTEST_MAIN(EditorApplyEditTest)
#include "test_editor_applyedit.moc"
