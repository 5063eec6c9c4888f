// Real batches over a small job list: the encoder is a stand-in script that runs
// Debian's ffmpeg on the fixtures, so that outputs, failures, pause and stop are real.
#include "jobs/batchscheduler.h"
#include "jobs/jobrow.h"
#include "mediareport.h"
#include "permissionsbindroot.h"
#include "processstate.h"
#include "testmedia.h"
#include "deadline.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>

#include <csignal>

namespace {

// ffmpeg lacks the colour filter of the chain; everything else it takes as it stands.
const char *ffmpegStandIn = R"(#!/bin/bash
args=(); in_chain=0
for arg in "$@"; do
    if [ $in_chain = 1 ]; then arg=$(printf '%s' "$arg" | sed -E 's/,?mp=eq2=[^,]*//'); in_chain=0; fi
    [ "$arg" = "-vf" ] && in_chain=1
    args+=("$arg")
done
exec ffmpeg -hide_banner -nostdin "${args[@]}"
)";

// Reports its job complete at once, then keeps the process alive as the script says.
const char *lingeringStandIn = R"(#!/bin/bash
printf 'frame=  100 size=  140kB time=00:00:04.00 bitrate= 285.5kbits/s speed=20x    \r' >&2
eval "$LINGER"
)";

// Writes part of its output, then fails.
const char *failingStandIn = R"(#!/bin/bash
for output; do :; done
printf 'partial' > "$output"
exit 1
)";

// Converts as the ffmpeg stand-in does. Then, as FOLDER and UNCHECKED ask,
// takes the write permission off the output folder or removes it, as may
// happen while the adapter checks the written file, and ends as the adapter
// does when it could not check it.
const char *keepingStandIn = R"sh(#!/bin/bash
"$(dirname "$0")/ffmpeg-stand-in" "$@" || exit
for output; do :; done
[ "$FOLDER" = locked ] && chmod a-w "$(dirname "$output")"
[ "$FOLDER" = removed ] && rm -r "$(dirname "$output")"
if [ "$UNCHECKED" = 1 ]; then
    echo 'mrqenc: the converted file could not be checked: mediaprobe did not answer' >&2
    exit 3
fi
exit 0
)sh";

} // namespace

class SchedulerTest : public QObject {
    Q_OBJECT

    ScratchProgramFolder *programFolder = nullptr;
    QTemporaryDir *outputs = nullptr;
    QTreeWidget *list = nullptr;
    BatchScheduler *scheduler = nullptr;

    QString writeScript(const QString &name, const char *text)
    {
        const QString path = outputs->filePath(name);
        QFile script(path);
        if (script.open(QIODevice::WriteOnly))
            script.write(text);
        script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        return path;
    }

    QTreeWidgetItem *addJob(const QStringList &inputOptions, const QString &input, const QString &outputName,
                            bool checked = true, qint64 durationSeconds = 4)
    {
        auto *item = new QTreeWidgetItem(list);
        item->setCheckState(JobColumn::Check, checked ? Qt::Checked : Qt::Unchecked);
        item->setText(JobColumn::Status, "Ready");
        JobRow(item).setDuration(durationSeconds);
        const QStringList arguments = inputOptions
            + QStringList{"-i", input, "-y", "-s", "160x120", "-b:v", "300k", "-vcodec", "mpeg4", "-acodec", "aac",
                          outputs->filePath(outputName)};
        JobRow(item).setArguments(JobArguments(arguments));
        JobRow(item).setFilterValues(QStringList{"1", "0", "1", input, "", ""});
        return item;
    }

    static JobState stateOf(const QTreeWidgetItem *item)
    {
        return JobRow::of(item).state();
    }

    // The state a job ended in, by the name the tables give it.
    static JobState stateNamed(const QString &end)
    {
        return end == "finished" ? JobState::Finished : end == "stopped" ? JobState::Stopped : JobState::Failed;
    }

    QTemporaryDir longMedia;

private slots:
    void initTestCase()
    {
        // A minute of small pictures and sound: read at its own pace, it converts for a minute.
        QProcess maker;
        maker.start("ffmpeg", {"-hide_banner", "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                               "testsrc=size=160x120:rate=25:duration=60", "-f", "lavfi", "-i", "sine=duration=60",
                               "-c:v", "mpeg4", "-c:a", "aac", "-shortest", longMedia.filePath("minute.mp4")});
        QVERIFY(maker.waitForFinished(60000) && maker.exitCode() == 0);
        maker.start("ffmpeg", {"-hide_banner", "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                               "testsrc=size=160x120:rate=25:duration=60", "-f", "lavfi", "-i", "sine=duration=60",
                               "-c:v", "mpeg4", "-c:a", "aac", "-shortest", longMedia.filePath("minute.ts")});
        QVERIFY(maker.waitForFinished(60000) && maker.exitCode() == 0);
        maker.start("ffmpeg", {"-hide_banner", "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                               "sine=duration=6", "-c:a", "pcm_s16le", longMedia.filePath("six.wav")});
        QVERIFY(maker.waitForFinished(60000) && maker.exitCode() == 0);
        maker.start("ffmpeg", {"-hide_banner", "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                               "testsrc=size=160x120:rate=25:duration=2", "-f", "lavfi", "-i", "sine=duration=6",
                               "-c:v", "mpeg4", "-c:a", "aac", longMedia.filePath("pictures_end_early.mp4")});
        QVERIFY(maker.waitForFinished(60000) && maker.exitCode() == 0);
    }

    void init()
    {
        programFolder = new ScratchProgramFolder;
        outputs = new QTemporaryDir;
        list = new QTreeWidget;
        list->setColumnCount(JobColumn::Count);
        scheduler = new BatchScheduler(list);
        scheduler->setProgramFolder(programFolder->path());
        scheduler->setEncoderProgram(writeScript("ffmpeg-stand-in", ffmpegStandIn));
        scheduler->setTickInterval(20);
    }

    void cleanup()
    {
        delete scheduler;
        delete list;
        delete outputs;
        delete programFolder;
    }

    void convertsCheckedJobsAndSkipsUnchecked()
    {
        QTreeWidgetItem *first = addJob({}, mediaPath("h264_aac.mp4"), "first.mp4");
        QTreeWidgetItem *skipped = addJob({}, mediaPath("audio.wav"), "skipped.mp4", false);
        QTreeWidgetItem *third = addJob({}, mediaPath("mpeg4_mp3.avi"), "third.mp4");
        QSignalSpy commands(scheduler, &BatchScheduler::commandStarted);
        QSignalSpy progress(scheduler, &BatchScheduler::progressChanged);
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);

        QVERIFY(scheduler->start());
        QCOMPARE(third->text(JobColumn::Status), QString("waiting"));
        QCOMPARE(skipped->text(JobColumn::Status), QString("Ready"));
        QVERIFY(ended.wait(30000));
        QCOMPARE(ended.at(0).at(0).value<BatchScheduler::BatchEnd>(), BatchScheduler::BatchEnd::Completed);

        QCOMPARE(commands.size(), 2);
        for (const QString name : {"first.mp4", "third.mp4"}) {
            const QString report = ffprobeReport(outputs->filePath(name));
            QVERIFY2(report.contains("codec_name=mpeg4") && report.contains("width=160")
                         && report.contains("height=120"),
                     qPrintable(report));
            QVERIFY2(qAbs(reportedDuration(report) - 4.0) < 0.2, qPrintable(report));
        }
        QVERIFY(!QFile::exists(outputs->filePath("skipped.mp4")));
        for (QTreeWidgetItem *job : {first, third}) {
            QCOMPARE(stateOf(job), JobState::Finished);
            QCOMPARE(job->checkState(JobColumn::Check), Qt::Unchecked);
            QVERIFY(qobject_cast<QLabel *>(list->itemWidget(job, JobColumn::Status)));
        }
        QCOMPARE(stateOf(skipped), JobState::Ready);
        bool sawHalfway = false;
        for (const QList<QVariant> &step : progress)
            sawHalfway = sawHalfway || (step.at(0).toInt() >= 50 && step.at(1).toString().endsWith('%'));
        QVERIFY(sawHalfway);
        QCOMPARE(progress.last().at(0).toInt(), 0);
    }

    void failedJobShowsErrorWhileTheNextConverts()
    {
        QTreeWidgetItem *failing = addJob({}, outputs->filePath("missing.mp4"), "failing.mp4");
        QTreeWidgetItem *good = addJob({}, mediaPath("h264_aac.mp4"), "good.mp4");
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        QVERIFY(scheduler->start());
        QVERIFY(ended.wait(30000));
        QCOMPARE(stateOf(failing), JobState::Failed);
        QCOMPARE(failing->checkState(JobColumn::Check), Qt::Checked); // kept for another try
        QCOMPARE(stateOf(good), JobState::Finished);
        QCOMPARE(good->checkState(JobColumn::Check), Qt::Unchecked);
        QVERIFY(ffprobeReport(outputs->filePath("good.mp4")).contains("codec_name=mpeg4"));
    }

    // A job that failed and converts again shows no reason from the moment
    // the batch takes it up.
    void retriedJobShowsNoEarlierReason()
    {
        scheduler->setEncoderProgram(writeScript("failing", failingStandIn));
        QTreeWidgetItem *job = addJob({}, mediaPath("h264_aac.mp4"), "again.mp4");
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        QVERIFY(scheduler->start());
        QVERIFY(ended.wait(deadlineMs));
        QCOMPARE(stateOf(job), JobState::Failed);
        QVERIFY(!JobRow(job).failureReason().isEmpty());

        scheduler->setEncoderProgram(outputs->filePath("ffmpeg-stand-in"));
        QVERIFY(scheduler->start());
        QCOMPARE(stateOf(job), JobState::Waiting);
        QCOMPARE(JobRow(job).failureReason(), QString());
        QCOMPARE(job->toolTip(JobColumn::Name), QString());
        QVERIFY(ended.wait(deadlineMs));
        QCOMPARE(stateOf(job), JobState::Finished);
        QCOMPARE(JobRow(job).failureReason(), QString());
    }

    // A file at the output path keeps its bytes whatever becomes of the job, and
    // only a finished job leaves a file: under a free name beside it.
    void outputsNeverReplaceOrLeaveBehind_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("finished") << "finished" << QStringList{"mine.mp4", "mine0.mp4"};
        QTest::newRow("stopped") << "stopped" << QStringList{"mine.mp4"};
        QTest::newRow("failed") << "error" << QStringList{"mine.mp4"};
        QTest::newRow("closed while converting") << "closed" << QStringList{"mine.mp4"};
    }
    void outputsNeverReplaceOrLeaveBehind()
    {
        QFETCH(QString, end);
        QFETCH(QStringList, files);
        QVERIFY(QDir(outputs->path()).mkdir("out"));
        QFile earlier(outputs->filePath("out/mine.mp4"));
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier bytes") == 13);
        earlier.close();
        if (end == "error")
            scheduler->setEncoderProgram(writeScript("failing", failingStandIn));
        const bool finishes = end == "finished";
        QTreeWidgetItem *job = addJob(finishes ? QStringList() : QStringList{"-re"},
                                      finishes ? mediaPath("h264_aac.mp4") : longMedia.filePath("minute.mp4"),
                                      "out/mine.mp4");
        QSignalSpy output(scheduler, &BatchScheduler::encoderOutput);
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        QVERIFY(scheduler->start());
        if (end == "stopped" || end == "closed") {
            QTRY_VERIFY_WITH_TIMEOUT(output.size() > 2, deadlineMs);
            if (end == "closed") {
                delete scheduler;
                scheduler = nullptr;
            } else {
                scheduler->stop();
            }
        } else {
            QVERIFY(ended.wait(30000));
        }

        const QDir out(outputs->filePath("out"));
        QCOMPARE(out.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
                 files);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier bytes"));
        if (end == "closed")
            return;
        QCOMPARE(stateOf(job), stateNamed(end));
        if (finishes) {
            QCOMPARE(JobRow(job).outputPath(), out.filePath("mine0.mp4"));
            QCOMPARE(job->text(JobColumn::OutputFile), QString("mine0.mp4"));
            QVERIFY(ffprobeReport(out.filePath("mine0.mp4")).contains("codec_name=mpeg4"));
            QFile fresh(out.filePath("fresh"));
            QVERIFY(fresh.open(QIODevice::WriteOnly));
            QCOMPARE(QFile::permissions(out.filePath("mine0.mp4")), fresh.permissions());
        }
    }

    // A source of a 250-byte name: the hidden name the encoder writes under
    // would pass the file system's limit unless shortened. The job converts
    // under a name within the limit; stopped or killed, it leaves nothing.
    void longSourceNameConvertsOrLeavesNothing_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("finished") << "finished";
        QTest::newRow("stopped") << "stopped";
        QTest::newRow("encoder killed") << "error";
    }
    void longSourceNameConvertsOrLeavesNothing()
    {
        QFETCH(QString, end);
        const QString stem = QString(246, 's');
        const QString source = outputs->filePath(stem + ".mp4");
        const bool finishes = end == "finished";
        QVERIFY(QFile::copy(finishes ? mediaPath("h264_aac.mp4") : longMedia.filePath("minute.mp4"), source));
        QVERIFY(QDir(outputs->path()).mkdir("out"));
        QTreeWidgetItem *job = addJob(finishes ? QStringList() : QStringList{"-re"}, source, "out/" + stem + ".avi");
        QSignalSpy output(scheduler, &BatchScheduler::encoderOutput);
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        QVERIFY(scheduler->start());
        if (end == "stopped") {
            QTRY_VERIFY_WITH_TIMEOUT(output.size() > 2, deadlineMs);
            scheduler->stop();
        } else if (end == "error") {
            QTRY_VERIFY_WITH_TIMEOUT(output.size() > 2, deadlineMs);
            QVERIFY(::kill(pid_t(scheduler->encoderPid()), SIGKILL) == 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!ended.isEmpty(), deadlineMs);
        QCOMPARE(stateOf(job), stateNamed(end));

        const QStringList left = QDir(outputs->filePath("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (!finishes) {
            QCOMPARE(left, QStringList());
            return;
        }
        QCOMPARE(left, QStringList{stem + ".avi"});
        QVERIFY(ffprobeReport(JobRow(job).outputPath()).contains("codec_name=mpeg4"));
    }

    // A clean exit short of the job's length is no success; the file stays for the user.
    void jobEndingShortIsIncomplete_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("state");
        QTest::newRow("input truncated while converting") << "truncated" << "error";
        QTest::newRow("input shorter than its header says") << "cut" << "error";
        QTest::newRow("trimmed job ending at its trim") << "trimmed" << "finished";
        QTest::newRow("sound only, of a clip whose sound ends half a second early") << "sound" << "finished";
        QTest::newRow("trimmed sound of MPEG-TS, its stamps kept") << "stamps" << "finished";
    }
    void jobEndingShortIsIncomplete()
    {
        QFETCH(QString, how);
        QFETCH(QString, state);
        QTreeWidgetItem *job = nullptr;
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        if (how == "truncated") {
            const QString input = outputs->filePath("minute.ts");
            QVERIFY(QFile::copy(longMedia.filePath("minute.ts"), input));
            job = addJob({"-re"}, input, "truncated.mp4", true, 60);
            QSignalSpy progress(scheduler, &BatchScheduler::progressChanged);
            QVERIFY(scheduler->start());
            // Cut once the encoder is well into the file.
            QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toInt() >= 3, 30000);
            QVERIFY(QFile::resize(input, QFileInfo(input).size() / 10));
        } else if (how == "cut") {
            // The header says 6 s; 40 % of the samples are there.
            const QString input = outputs->filePath("cut.wav");
            QVERIFY(QFile::copy(longMedia.filePath("six.wav"), input));
            QVERIFY(QFile::resize(input, 44 + (QFileInfo(input).size() - 44) * 4 / 10));
            job = addJob({}, input, "cut.mp4", true, 6);
            QVERIFY(scheduler->start());
        } else if (how == "sound") {
            // Four seconds of pictures, three and a half of sound: the output holds all of it.
            const QString input = mediaPath("sound_ends_early.mkv");
            job = addJob({}, input, "sound.mp3", true, 4);
            JobRow(job).setArguments(JobArguments(
                {"-i", input, "-y", "-vn", "-acodec", "libmp3lame", "-ab", "128k", outputs->filePath("sound.mp3")}));
            QVERIFY(scheduler->start());
        } else if (how == "stamps") {
            // The encoder keeps the input's own stamps for the trim, and converts sound alone fast.
            scheduler->setEncoderProgram(QDir(builtProgramFolder()).filePath("mrqenc"));
            const QString input = longMedia.filePath("minute.ts");
            job = addJob({}, input, "trimmed.mp3", true, 60);
            JobRow(job).setArguments(JobArguments({"-ss", "20", "-t", "20", "-i", input, "-y", "-vn", "-acodec",
                                                   "libmp3lame", "-ab", "128k", outputs->filePath("trimmed.mp3")}));
            JobRow(job).setOutputDuration(20);
            QVERIFY(scheduler->start());
        } else {
            job = addJob({"-t", "2"}, mediaPath("h264_aac.mp4"), "trimmed.mp4", true, 4);
            JobRow(job).setOutputDuration(2);
            QVERIFY(scheduler->start());
        }
        QVERIFY(ended.wait(60000));
        QCOMPARE(stateOf(job), stateNamed(state));
        QVERIFY2(QFile::exists(JobRow(job).outputPath()), qPrintable(JobRow(job).failureReason()));
        if (state == "error") {
            const QString reason = JobRow(job).failureReason();
            QVERIFY2(reason.contains(" of 00:00:06") || reason.contains(" of 00:01:00"), qPrintable(reason));
            QCOMPARE(job->toolTip(JobColumn::Name), reason);
            QCOMPARE(list->itemWidget(job, JobColumn::Status)->toolTip(), reason);
        } else {
            QVERIFY(JobRow(job).failureReason().isEmpty());
        }
    }

    // A job that keeps its file (finished, incomplete, or not checked by the
    // encoder) fails when the folder no longer lets the file take its name:
    // the file stays whole under its hidden name, which the reason names, and
    // no record of it is left for a start to remove it by. A file the encoder
    // could not check takes its name, and the job fails saying so.
    void keptFileTakesItsNameOrSaysWhereItIs_data()
    {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("folder"); // as the conversion ends: kept, locked (read-only) or removed
        QTest::newRow("finished, folder made read-only") << "finished" << "locked";
        QTest::newRow("incomplete, folder made read-only") << "incomplete" << "locked";
        QTest::newRow("not checked") << "unchecked" << "kept";
        QTest::newRow("not checked, folder made read-only") << "unchecked" << "locked";
        QTest::newRow("not checked, folder removed") << "unchecked" << "removed";
    }
    void keptFileTakesItsNameOrSaysWhereItIs()
    {
        QFETCH(QString, ending);
        QFETCH(QString, folder);
        scheduler->setEncoderProgram(writeScript("keeping", keepingStandIn));
        qputenv("FOLDER", folder.toUtf8());
        qputenv("UNCHECKED", ending == "unchecked" ? "1" : "0");
        QVERIFY(QDir(outputs->path()).mkdir("out"));
        const QDir out(outputs->filePath("out"));
        QTreeWidgetItem *job = nullptr;
        if (ending == "incomplete") {
            // The header says 6 s; 40 % of the samples are there.
            const QString input = outputs->filePath("cut.wav");
            QVERIFY(QFile::copy(longMedia.filePath("six.wav"), input));
            QVERIFY(QFile::resize(input, 44 + (QFileInfo(input).size() - 44) * 4 / 10));
            job = addJob({}, input, "out/kept.mp4", true, 6);
        } else {
            job = addJob({}, mediaPath("h264_aac.mp4"), "out/kept.mp4");
        }
        JobRow(job).setOutputFile(out.filePath("kept.mp4"));
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        {
            // The rename meets the folder's permissions, also for the superuser.
            const PermissionsBindRoot bound;
            QVERIFY(scheduler->start());
            QVERIFY(ended.wait(deadlineMs));
        }
        QFile::setPermissions(out.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qunsetenv("FOLDER");
        qunsetenv("UNCHECKED");

        QCOMPARE(stateOf(job), JobState::Failed);
        QCOMPARE(job->checkState(JobColumn::Check), Qt::Checked);
        QCOMPARE(JobRow(job).outputPath(), out.filePath("kept.mp4"));
        QCOMPARE(job->text(JobColumn::OutputFile), QString("kept.mp4"));
        const QString reason = JobRow(job).failureReason();
        QCOMPARE(job->toolTip(JobColumn::Name), reason);
        QCOMPARE(list->itemWidget(job, JobColumn::Status)->toolTip(), reason);
        if (folder == "removed") {
            QCOMPARE(reason, QString("The converted file is no longer in the folder \"%1\".").arg(out.path()));
            return;
        }
        const QStringList left = out.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        QCOMPARE(left.size(), 1);
        if (folder == "locked") {
            QVERIFY2(left.first().startsWith(".kept.converting-") && left.first().endsWith(".mp4"),
                     qPrintable(left.first()));
            QCOMPARE(reason, QString("The converted file could not be given its name in the folder \"%1\". It was "
                                     "left there under the hidden name \"%2\".")
                                 .arg(out.path(), left.first()));
        } else {
            QCOMPARE(left, QStringList{"kept.mp4"});
            QCOMPARE(reason, QString("The converted file was kept, but it could not be checked for picture and sound."));
        }
        QVERIFY(streamCodecNames(out.filePath(left.first())).contains("aac"));
        QCOMPARE(QDir(programFolder->filePath("partial")).entryList(QDir::Files), QStringList());
    }

    // A trimmed job's progress counts its trimmed length: four seconds of a
    // minute, read in real time, pass half way before they end.
    void trimmedJobProgressesOverItsTrim()
    {
        QTreeWidgetItem *job =
            addJob({"-re", "-ss", "0", "-t", "4"}, longMedia.filePath("minute.mp4"), "trimmed.mp4", true, 60);
        JobRow(job).setOutputDuration(4);
        QSignalSpy progress(scheduler, &BatchScheduler::progressChanged);
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        QVERIFY(scheduler->start());
        QVERIFY(ended.wait(60000));
        bool sawHalfwayBeforeTheEnd = false;
        for (const QList<QVariant> &step : progress)
            sawHalfwayBeforeTheEnd = sawHalfwayBeforeTheEnd || (step.at(0).toInt() >= 50 && step.at(0).toInt() < 100);
        QVERIFY(sawHalfwayBeforeTheEnd);
    }

    // A failed job says why, in the encoder's words.
    void failedJobShowsTheEncodersReason_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("reason");
        QTest::newRow("deleted input") << "deleted.mp4" << "out.mp4" << "No such file or directory";
        QTest::newRow("folder that is a file") << "" << "blocker/out.mp4" << "Not a directory";
    }
    void failedJobShowsTheEncodersReason()
    {
        QFETCH(QString, input);
        QFETCH(QString, output);
        QFETCH(QString, reason);
        const QString inputPath = input.isEmpty() ? mediaPath("h264_aac.mp4") : outputs->filePath(input);
        QFile blocker(outputs->filePath("blocker"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        QTreeWidgetItem *job = addJob({}, inputPath, output);
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        QVERIFY(scheduler->start());
        QVERIFY(ended.wait(30000));
        QCOMPARE(stateOf(job), JobState::Failed);
        QVERIFY2(JobRow(job).failureReason().contains(reason), qPrintable(JobRow(job).failureReason()));
        QCOMPARE(job->toolTip(JobColumn::Name), JobRow(job).failureReason());
    }

    // A conversion that ends well but holds no picture, though pictures were
    // asked for and its source has them, fails with the reason in the
    // program's words and leaves nothing behind.
    void outputWithoutPicturesFailsAndLeavesNothing()
    {
        scheduler->setEncoderProgram(QDir(builtProgramFolder()).filePath("mrqenc"));
        QVERIFY(QDir(outputs->path()).mkdir("out"));
        QTreeWidgetItem *job =
            addJob({"-ss", "4", "-t", "1"}, longMedia.filePath("pictures_end_early.mp4"), "out/after.mp4", true, 6);
        JobRow(job).setOutputDuration(1);
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        QVERIFY(scheduler->start());
        QVERIFY(ended.wait(30000));
        QCOMPARE(stateOf(job), JobState::Failed);
        QCOMPARE(JobRow(job).failureReason(), QString("The converted file holds no picture, though its source has pictures."));
        QCOMPARE(QDir(outputs->filePath("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // Each job starts as soon as the one before it ends, not on a later tick.
    void nextJobStartsWhenThePreviousEnds()
    {
        scheduler->setTickInterval(deadlineMs * 10);
        QTreeWidgetItem *first = addJob({}, mediaPath("h264_aac.mp4"), "first.mp4");
        addJob({}, mediaPath("audio.wav"), "skipped.mp4", false);
        QTreeWidgetItem *last = addJob({}, mediaPath("mpeg4_mp3.avi"), "last.mp4");
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        QVERIFY(scheduler->start());
        QVERIFY(ended.wait(deadlineMs));
        QCOMPARE(stateOf(first), JobState::Finished);
        QCOMPARE(stateOf(last), JobState::Finished);
    }

    // The probe that listed the job showed pictures and no sound: a sound-only
    // output fails with that reason before any encoder starts, and the batch goes on.
    void soundOnlyJobOfASilentSourceFailsWithoutEncoder()
    {
        QTreeWidgetItem *silent = addJob({}, mediaPath("video_only.mp4"), "silent.mp3");
        JobRow(silent).setArguments(JobArguments({"-i", mediaPath("video_only.mp4"), "-y", "-vn", "-acodec",
                                                  "libmp3lame", outputs->filePath("silent.mp3")}));
        JobProperties pictures;
        pictures.sourceFrameSize = "320x240";
        pictures.sourceVideoCodec = "h264";
        JobRow(silent).setProperties(pictures);
        QTreeWidgetItem *good = addJob({}, mediaPath("h264_aac.mp4"), "good.mp4");
        QSignalSpy commands(scheduler, &BatchScheduler::commandStarted);
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        QVERIFY(scheduler->start());
        QVERIFY(ended.wait(deadlineMs));
        QCOMPARE(stateOf(silent), JobState::Failed);
        QVERIFY2(JobRow(silent).failureReason().contains("no sound"), qPrintable(JobRow(silent).failureReason()));
        QCOMPARE(commands.size(), 1);
        QCOMPARE(stateOf(good), JobState::Finished);
        QVERIFY(!QFile::exists(outputs->filePath("silent.mp3")));
    }

    // A codec the profile names and the codec tables do not know would be
    // left out of the list, and the encoder would write another or none: the
    // job fails with a reason naming it before any encoder starts. A profile
    // without a video codec makes a sound-only file.
    void jobOfAnUnknownCodecFailsWithoutEncoder_data()
    {
        QTest::addColumn<QString>("videoCodec");
        QTest::addColumn<QString>("soundCodec");
        QTest::addColumn<QString>("unknown"); // empty: the job converts
        QTest::newRow("both known") << "MPEG-4" << "AAC" << "";
        QTest::newRow("sound alone") << "" << "mp3" << "";
        QTest::newRow("unknown video codec") << "Theora" << "mp3" << "Theora";
        QTest::newRow("unknown sound codec") << "MPEG-4" << "Vorbis" << "Vorbis";
    }
    void jobOfAnUnknownCodecFailsWithoutEncoder()
    {
        QFETCH(QString, videoCodec);
        QFETCH(QString, soundCodec);
        QFETCH(QString, unknown);
        const bool soundAlone = videoCodec.isEmpty();
        QTreeWidgetItem *job = addJob({}, mediaPath("h264_aac.mp4"), soundAlone ? "out.mp3" : "out.mp4");
        if (soundAlone)
            JobRow(job).setArguments(JobArguments({"-i", mediaPath("h264_aac.mp4"), "-y", "-vn", "-acodec",
                                                   "libmp3lame", outputs->filePath("out.mp3")}));
        ParameterChoice choice;
        choice.of(Parameter::Vcodec) = {videoCodec, 0};
        choice.of(Parameter::Acodec) = {soundCodec, 0};
        JobRow(job).setParameterChoice(choice);
        QSignalSpy commands(scheduler, &BatchScheduler::commandStarted);
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        QVERIFY(scheduler->start());
        QVERIFY(ended.wait(deadlineMs));
        const QString reason = JobRow(job).failureReason();
        const QString output = JobRow::of(job).outputPath();
        if (unknown.isEmpty()) {
            QCOMPARE(stateOf(job), JobState::Finished);
            QCOMPARE(streamCodecNames(output).size(), soundAlone ? 1 : 2);
        } else {
            QCOMPARE(stateOf(job), JobState::Failed);
            QVERIFY2(reason.contains("\"" + unknown + "\""), qPrintable(reason));
            QCOMPARE(commands.size(), 0);
            QVERIFY(!QFile::exists(output));
        }
    }

    void encoderThatCannotStartEndsTheBatch()
    {
        scheduler->setEncoderProgram(outputs->filePath("no-such-encoder"));
        QTreeWidgetItem *only = addJob({}, mediaPath("h264_aac.mp4"), "never.mp4");
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        QVERIFY(scheduler->start());
        QVERIFY(ended.wait(deadlineMs));
        QCOMPARE(stateOf(only), JobState::Failed);
        QVERIFY(!scheduler->isConverting());
    }

    void zeroDurationsStillConvertAndEnd()
    {
        QTreeWidgetItem *job = addJob({}, mediaPath("h264_aac.mp4"), "zero.mp4", true, 0);
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        QVERIFY(scheduler->start());
        QVERIFY(ended.wait(30000));
        QCOMPARE(stateOf(job), JobState::Finished);
    }

    void pauseSuspendsContinueResumesStopEnds()
    {
        // "-re" reads the input at its own pace: the job runs for its 4 s.
        QTreeWidgetItem *job = addJob({"-re"}, mediaPath("h264_aac.mp4"), "paused.mp4");
        QTreeWidgetItem *next = addJob({}, mediaPath("mpeg4_mp3.avi"), "next.mp4");
        QSignalSpy output(scheduler, &BatchScheduler::encoderOutput);
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        QVERIFY(scheduler->start());
        QTRY_VERIFY_WITH_TIMEOUT(!output.isEmpty(), deadlineMs);
        const qint64 pid = scheduler->encoderPid();
        QVERIFY(pid > 0);

        QVERIFY(scheduler->pause());
        QTRY_COMPARE_WITH_TIMEOUT(processState(pid), 'T', deadlineMs);
        QTest::qWait(200);
        QCOMPARE(processState(pid), 'T');
        QVERIFY(scheduler->resume());
        QTRY_VERIFY_WITH_TIMEOUT(processState(pid) != 'T', deadlineMs);

        QVERIFY(scheduler->pause());
        QTRY_COMPARE_WITH_TIMEOUT(processState(pid), 'T', deadlineMs);
        scheduler->stop();
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.at(0).at(0).value<BatchScheduler::BatchEnd>(), BatchScheduler::BatchEnd::Stopped);
        QVERIFY(!QFile::exists(QString("/proc/%1").arg(pid)));
        QCOMPARE(stateOf(job), JobState::Stopped);
        QCOMPARE(stateOf(next), JobState::Ready);
        QCOMPARE(next->text(JobColumn::Status), QString("Ready"));
        QTest::qWait(100);
        QVERIFY(!QFile::exists(outputs->filePath("next.mp4")));
    }

    // An AMR job runs ffmpeg under the encoder: a pause holds its progress,
    // and a stop ends both and leaves no file.
    void amrJobPausesAndStopsLikeAnyOther()
    {
        scheduler->setEncoderProgram(QDir(builtProgramFolder()).filePath("mrqenc"));
        QVERIFY(QDir(outputs->path()).mkdir("out"));
        QTreeWidgetItem *job = addJob({}, longMedia.filePath("minute.mp4"), "unused");
        JobRow(job).setArguments(JobArguments({"-re", "-i", longMedia.filePath("minute.mp4"), "-y", "-vn", "-acodec",
                                               "libopencore_amrnb", "-ar", "8000", "-ab", "7.95K", "-ac", "1",
                                               outputs->filePath("out/speech.amr")}));
        QSignalSpy output(scheduler, &BatchScheduler::encoderOutput);
        QVERIFY(scheduler->start());
        QTRY_VERIFY_WITH_TIMEOUT(output.size() > 2 && output.last().at(0).toString().contains("time="), deadlineMs);
        const QString children = QString("/proc/%1/task/%1/children").arg(scheduler->encoderPid());
        QFile childList(children);
        QVERIFY(childList.open(QIODevice::ReadOnly));
        const qint64 ffmpeg = childList.readAll().trimmed().toLongLong();
        QVERIFY(isProcessAlive(ffmpeg));

        QVERIFY(scheduler->pause());
        QTRY_COMPARE_WITH_TIMEOUT(processState(scheduler->encoderPid()), 'T', deadlineMs);
        // Lines written before the pause may still be on their way: the pause
        // holds once a whole second passes without one, and then no more come.
        QTRY_VERIFY_WITH_TIMEOUT(!output.wait(1000), deadlineMs);
        QVERIFY(!output.wait(1500));
        scheduler->stop();
        QCOMPARE(stateOf(job), JobState::Stopped);
        QTRY_VERIFY_WITH_TIMEOUT(!isProcessAlive(ffmpeg), deadlineMs);
        QCOMPARE(QDir(outputs->filePath("out")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList());
    }

    // A TERM from outside to the ffmpeg under the encoder, which catches it
    // and exits on its own, fails the job with the signal named as for any other.
    void ffmpegTerminatedFromOutside_data()
    {
        QTest::addColumn<bool>("amr");
        QTest::newRow("a job ffmpeg converts") << false;
        QTest::newRow("the ffmpeg under the AMR encoder") << true;
    }
    void ffmpegTerminatedFromOutside()
    {
        QFETCH(bool, amr);
        scheduler->setEncoderProgram(QDir(builtProgramFolder()).filePath("mrqenc"));
        const QString input = longMedia.filePath("minute.mp4");
        QTreeWidgetItem *job = addJob({"-re"}, input, "terminated.mp4", true, 60);
        if (amr)
            JobRow(job).setArguments(JobArguments({"-re", "-i", input, "-y", "-vn", "-acodec", "libopencore_amrnb",
                                                   "-ar", "8000", "-ab", "7.95K", "-ac", "1",
                                                   outputs->filePath("speech.amr")}));
        QSignalSpy output(scheduler, &BatchScheduler::encoderOutput);
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        QVERIFY(scheduler->start());
        QTRY_VERIFY_WITH_TIMEOUT(output.size() > 2 && output.last().at(0).toString().contains("time="), deadlineMs);
        QFile children(QString("/proc/%1/task/%1/children").arg(scheduler->encoderPid()));
        QVERIFY(children.open(QIODevice::ReadOnly));
        const qint64 ffmpeg = children.readAll().trimmed().toLongLong();
        QVERIFY(ffmpeg > 0 && ::kill(pid_t(ffmpeg), SIGTERM) == 0);
        QVERIFY(ended.wait(deadlineMs));
        QCOMPARE(stateOf(job), JobState::Failed);
        QCOMPARE(JobRow(job).failureReason(), QString("The encoder ended unexpectedly (signal SIGTERM)."));
    }

    void stopBeforeTheFirstJobStopsTheScheduler()
    {
        scheduler->setTickInterval(200);
        addJob({}, mediaPath("h264_aac.mp4"), "late.mp4");
        QSignalSpy commands(scheduler, &BatchScheduler::commandStarted);
        QVERIFY(scheduler->start());
        scheduler->stop();
        QTest::qWait(500);
        QCOMPARE(commands.size(), 0);
        QVERIFY(!scheduler->isConverting());
    }

    void encoderWritingAfterItsEndIsNotEnded()
    {
        scheduler->setEncoderProgram(writeScript("lingering", lingeringStandIn));
        // Ten times the pause between two writes: a loaded machine stays well inside it.
        scheduler->setExitGrace(1000);
        qputenv("LINGER", "for i in $(seq 10); do sleep 0.1; echo 'writing the index' >&2; done");
        QTreeWidgetItem *job = addJob({}, mediaPath("h264_aac.mp4"), "slow.mp4");
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        QVERIFY(scheduler->start());
        QVERIFY(ended.wait(deadlineMs));
        QCOMPARE(stateOf(job), JobState::Finished);
    }

    // A pause after the encoder reported its job complete does not count as
    // the encoder's silence, however long it is held.
    void aPauseAfterTheJobsEndIsNoSilence()
    {
        scheduler->setEncoderProgram(writeScript("lingering", lingeringStandIn));
        scheduler->setExitGrace(3000);
        // A second of silence in short sleeps, most of which still lie ahead after the pause.
        qputenv("LINGER", "for i in 1 2 3 4 5 6 7 8 9 10; do sleep 0.1; done");
        QTreeWidgetItem *job = addJob({}, mediaPath("h264_aac.mp4"), "paused.mp4");
        QSignalSpy progress(scheduler, &BatchScheduler::progressChanged);
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        QVERIFY(scheduler->start());
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().at(0).toInt() == 100, deadlineMs);
        QVERIFY(scheduler->pause());
        // Held until the encoder is stopped and has stood longer than its grace.
        QElapsedTimer paused;
        paused.start();
        QTRY_VERIFY_WITH_TIMEOUT(processState(scheduler->encoderPid()) == 'T' && paused.elapsed() > 4000, deadlineMs);
        QVERIFY(scheduler->resume());
        QVERIFY(ended.wait(deadlineMs));
        QCOMPARE(stateOf(job), JobState::Finished);
    }

    void silentEncoderAfterItsEndIsEnded()
    {
        scheduler->setEncoderProgram(writeScript("lingering", lingeringStandIn));
        scheduler->setExitGrace(300);
        qputenv("LINGER", "exec sleep 60");
        QTreeWidgetItem *job = addJob({}, mediaPath("h264_aac.mp4"), "hung.mp4");
        QSignalSpy ended(scheduler, &BatchScheduler::batchEnded);
        QVERIFY(scheduler->start());
        QVERIFY(ended.wait(deadlineMs));
        QCOMPARE(stateOf(job), JobState::Failed);
    }
};

QTEST_MAIN(SchedulerTest)
#include "test_jobs_batchscheduler.moc"
