// Real batches through the main window and the real encoder: outputs, a failing
// job, pause, continue and stop, a merge group.
#include "batchfixture.h"
#include "blockedrecordfolders.h"
#include "mediareport.h"
#include "permissionsbindroot.h"
#include "processstate.h"
#include "jobcore/partialoutputrecord.h"
#include "jobs/mergegroups.h"
#include "testmedia.h"
#include "windowfixture.h"
#include "deadline.h"

#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>
#include <memory>

namespace {

constexpr int batchTimeoutMs = 60000;

JobState stateOf(const QTreeWidgetItem *job)
{
    return JobRow::of(job).state();
}

QString outputPathOf(const QTreeWidgetItem *job)
{
    return JobRow::of(job).arguments().toStringList().last();
}

// The encoder reads its input at the input's own pace: the job lasts as long as the clip.
void convertInRealTime(QTreeWidgetItem *job)
{
    JobRow(job).setArguments(JobArguments(QStringList{"-re"} + JobRow::of(job).arguments().toStringList()));
}

} // namespace

class BatchConversionTest : public QObject, WindowFixture {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> outputs;
    QTreeWidget *list = nullptr;

    QPushButton *button(const char *name) const { return window->findChild<QPushButton *>(name); }

    QTreeWidgetItem *addJob(const QString &fixture, bool checked = true)
    {
        return appendProbedJob(list, mediaPath(fixture), outputs->path(), checked);
    }

    void convert()
    {
        QTRY_VERIFY_WITH_TIMEOUT(button("ConvertePushButton")->isEnabled(), deadlineMs);
        button("ConvertePushButton")->click();
        QVERIFY(window->isConverting());
    }

    void waitForBatchEnd()
    {
        QTRY_VERIFY_WITH_TIMEOUT(!window->isConverting(), batchTimeoutMs);
    }

    // Merges the jobs as the Merge button does; null when it stays disabled.
    QTreeWidgetItem *mergedGroup(const QList<QTreeWidgetItem *> &members)
    {
        for (QTreeWidgetItem *member : members)
            member->setSelected(true);
        if (!QTest::qWaitFor([this] { return button("mergeFile")->isEnabled(); }, deadlineMs))
            return nullptr;
        button("mergeFile")->click();
        return list->topLevelItem(list->topLevelItemCount() - 1);
    }

private slots:
    void init()
    {
        openWindow();
        outputs = std::make_unique<QTemporaryDir>();
        list = jobList();
    }
    void cleanup()
    {
        closeWindow();
        outputs.reset();
    }

    void checkedJobsConvertAndTheUncheckedOneIsSkipped()
    {
        QTreeWidgetItem *first = addJob("h264_aac.mp4");
        QTreeWidgetItem *skipped = addJob("video_only.mp4", false);
        QTreeWidgetItem *third = addJob("mpeg4_mp3.avi");
        convert();
        waitForBatchEnd();

        for (QTreeWidgetItem *job : {first, third}) {
            const QString report = ffprobeReport(outputPathOf(job));
            QVERIFY2(report.contains("codec_name=mpeg4") && report.contains("width=160")
                         && report.contains("height=120"),
                     qPrintable(outputPathOf(job) + ": " + report));
            QVERIFY2(qAbs(reportedDuration(report) - 4.0) < 0.3, qPrintable(report));
            QCOMPARE(stateOf(job), JobState::Finished);
            QCOMPARE(job->checkState(JobColumn::Check), Qt::Unchecked);
            QVERIFY(qobject_cast<QLabel *>(list->itemWidget(job, JobColumn::Status)));
        }
        QVERIFY(!QFile::exists(outputPathOf(skipped)));
        QCOMPARE(stateOf(skipped), JobState::Ready);

        // The hidden log holds each command, one element a line, and what the encoder wrote.
        const QString log = window->findChild<QTextEdit *>("textEdit")->toPlainText();
        QVERIFY(log.contains(mediaPath("h264_aac.mp4") + "\n-vf\nscale=160:120"));
        // The encoder writes beside the output under a temporary name.
        const QFileInfo thirdOutput(outputPathOf(third));
        QVERIFY(log.contains(thirdOutput.path() + "/." + thirdOutput.completeBaseName() + ".converting-"));
        QVERIFY(!log.contains(mediaPath("video_only.mp4")));
        QVERIFY(log.contains("time="));
        QCOMPARE(window->findChild<QProgressBar *>("progressAll")->value(), 0);
    }

    void failedJobShowsErrorWhileTheNextConverts()
    {
        const QString doomed = outputs->filePath("doomed.mp4");
        QVERIFY(QFile::copy(mediaPath("h264_aac.mp4"), doomed));
        QTreeWidgetItem *failing = appendProbedJob(list, doomed, outputs->path());
        QVERIFY(QFile::remove(doomed));
        QTreeWidgetItem *good = addJob("mpeg4_mp3.avi");
        convert();
        waitForBatchEnd();

        QCOMPARE(stateOf(failing), JobState::Failed);
        QVERIFY2(JobRow::of(failing).failureReason().contains("is missing or cannot be read"),
                 qPrintable(JobRow::of(failing).failureReason()));
        QCOMPARE(failing->checkState(JobColumn::Check), Qt::Checked);
        QCOMPARE(stateOf(good), JobState::Finished);
        QVERIFY(ffprobeReport(outputPathOf(good)).contains("codec_name=mpeg4"));
        QVERIFY(!button("ConvertePushButton")->isHidden());
    }

    // A missing output folder is made at the batch start; one that cannot be is
    // named before any job starts, and the batch does not start.
    void outputFolderIsReadiedAtTheBatchStart_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<bool>("starts");
        QTest::newRow("missing: made") << "removed/again" << true;
        QTest::newRow("a file") << "file" << false;
        QTest::newRow("cannot be written") << "/proc/velt-output" << false;
    }
    void outputFolderIsReadiedAtTheBatchStart()
    {
        QFETCH(QString, folder);
        QFETCH(bool, starts);
        QFile file(outputs->filePath("file"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QString path = folder.startsWith('/') ? folder : outputs->filePath(folder);
        window->show(); // on the screen, as the user's: a refusal opens its box at once
        QTreeWidgetItem *job = addJob("h264_aac.mp4");
        JobRow(job).setOutputPath(path + "/out.mp4");
        QTRY_VERIFY_WITH_TIMEOUT(button("ConvertePushButton")->isEnabled(), deadlineMs);
        button("ConvertePushButton")->click();

        QCOMPARE(window->isConverting(), starts);
        const QMessageBox *box = window->findChild<QMessageBox *>();
        if (starts) {
            QVERIFY(!box);
            waitForBatchEnd();
            QCOMPARE(stateOf(job), JobState::Finished);
            QCOMPARE(QFileInfo(outputPathOf(job)).path(), path);
            QVERIFY(QFileInfo::exists(outputPathOf(job)));
        } else {
            QVERIFY(box && box->isVisible());
            QVERIFY2(box->text().contains(path), qPrintable(box->text()));
            QCOMPARE(stateOf(job), JobState::Ready);
            QCOMPARE(job->text(JobColumn::Status), QString("Ready"));
        }
    }

    // Where no folder takes the record of a job's hidden file, the jobs
    // convert all the same; the window says once a run, naming the folders,
    // that a killed run would leave the hidden file behind.
    void convertsWithoutRecordsAndSaysSoOnce()
    {
        const BlockedRecordFolders blocked(programFolder->path());
        QVERIFY(blocked.isValid());
        window->show(); // on the screen, as the user's: the warning opens its box at once

        QTreeWidgetItem *first = addJob("h264_aac.mp4");
        convert();
        waitForBatchEnd();
        QCOMPARE(stateOf(first), JobState::Finished);
        QMessageBox *box = window->findChild<QMessageBox *>();
        QVERIFY(box && box->isVisible());
        for (const QString &folder : partialOutputRecordFolders(programFolder->path()))
            QVERIFY2(box->text().contains(folder), qPrintable(box->text()));
        box->close();
        QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<QMessageBox *>(), deadlineMs);

        QTreeWidgetItem *second = addJob("mpeg4_mp3.avi");
        convert();
        waitForBatchEnd();
        QCOMPARE(stateOf(second), JobState::Finished);
        QVERIFY(!window->findChild<QMessageBox *>());
        QCOMPARE(QDir(outputs->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QFileInfo(outputPathOf(first)).fileName(), QFileInfo(outputPathOf(second)).fileName()}));
    }

    void pauseHoldsTheEncoderContinueResumesStopEnds()
    {
        QTreeWidgetItem *job = addJob("h264_aac.mp4");
        convertInRealTime(job);
        QTreeWidgetItem *next = addJob("mpeg4_mp3.avi");
        convert();
        qint64 encoder = 0;
        QTRY_VERIFY_WITH_TIMEOUT((encoder = childProcessId()) > 0, deadlineMs);

        button("PausePushButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(processState(encoder), 'T', deadlineMs);
        QVERIFY(!button("PauseContinue")->isHidden());
        QVERIFY(button("PauseContinue")->isEnabled());
        QVERIFY(button("ConvertePushButton")->isHidden());
        QVERIFY(!button("PausePushButton")->isEnabled());
        QTest::qWait(300);
        QCOMPARE(processState(encoder), 'T');

        button("PauseContinue")->click();
        QTRY_VERIFY_WITH_TIMEOUT(processState(encoder) != 'T', deadlineMs);
        QVERIFY(button("PauseContinue")->isHidden());
        QVERIFY(button("PausePushButton")->isEnabled());

        button("PausePushButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(processState(encoder), 'T', deadlineMs);
        button("StopConvertePushButton")->click();
        QVERIFY(!window->isConverting());
        QVERIFY(processState(encoder) == '?');
        QCOMPARE(stateOf(job), JobState::Stopped);
        QCOMPARE(stateOf(next), JobState::Ready);
        QVERIFY(!button("ConvertePushButton")->isHidden());
        QVERIFY(button("PauseContinue")->isHidden());
        QVERIFY(!button("StopConvertePushButton")->isEnabled());
        QVERIFY(!button("PausePushButton")->isEnabled());
        QTest::qWait(300);
        QVERIFY(!QFile::exists(outputPathOf(next)));
    }

    // After Stop the jobs that finished are unchecked; the stopped one and the
    // one that never started stay checked for the next batch.
    void stopUnchecksOnlyTheFinishedJobs()
    {
        QTreeWidgetItem *done = addJob("h264_aac.mp4");
        QTreeWidgetItem *stopped = addJob("mpeg4_mp3.avi");
        convertInRealTime(stopped);
        QTreeWidgetItem *neverStarted = addJob("audio.wav");
        convert();
        QTRY_COMPARE_WITH_TIMEOUT(stateOf(done), JobState::Finished, batchTimeoutMs);
        QTRY_VERIFY_WITH_TIMEOUT(childProcessId() > 0, deadlineMs);
        button("StopConvertePushButton")->click();

        QCOMPARE(done->checkState(JobColumn::Check), Qt::Unchecked);
        QCOMPARE(stateOf(stopped), JobState::Stopped);
        QCOMPARE(stopped->checkState(JobColumn::Check), Qt::Checked);
        QCOMPARE(stateOf(neverStarted), JobState::Ready);
        QCOMPARE(neverStarted->checkState(JobColumn::Check), Qt::Checked);
    }

    void stopConversionEndsTheEncoderBeforeItReturns()
    {
        convertInRealTime(addJob("h264_aac.mp4"));
        convert();
        qint64 encoder = 0;
        QTRY_VERIFY_WITH_TIMEOUT((encoder = childProcessId()) > 0, deadlineMs);
        window->stopConversion();
        QVERIFY(processState(encoder) == '?');
        QVERIFY(!window->isConverting());
        QVERIFY(button("PauseContinue")->isHidden());
    }

    // Stop pressed as the last job's encoder exits, before the window has
    // heard of its end: the job finished, and its file is kept.
    void stopAfterTheEncoderExitedKeepsTheFinishedJob()
    {
        QTreeWidgetItem *job = addJob("h264_aac.mp4");
        convert();
        qint64 encoder = 0;
        QTRY_VERIFY_WITH_TIMEOUT((encoder = childProcessId()) > 0, deadlineMs);
        // The event loop is held, so that the window cannot reap the ended encoder.
        QVERIFY(waitForProcessEnd(encoder, batchTimeoutMs));
        QCOMPARE(processState(encoder), 'Z');
        button("StopConvertePushButton")->click();

        QVERIFY(!window->isConverting());
        QCOMPARE(stateOf(job), JobState::Finished);
        QCOMPARE(job->checkState(JobColumn::Check), Qt::Unchecked);
        QVERIFY(ffprobeReport(outputPathOf(job)).contains("codec_name=mpeg4"));
        QCOMPARE(QDir(outputs->path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList({QFileInfo(outputPathOf(job)).fileName()}));
    }

    // The output folder made read-only while the encoder writes: the job, a
    // plain one or a merge group, fails and says where its whole file was left
    // under its hidden name. The Output File column keeps the job's own name,
    // the job stays checked, and no record is left by which a start would
    // remove the file.
    void fileThatCannotTakeItsNameFailsTheJob_data()
    {
        QTest::addColumn<bool>("merged");
        QTest::addColumn<double>("seconds");
        QTest::newRow("plain job") << false << 4.0;
        QTest::newRow("merge group") << true << 8.0;
    }
    void fileThatCannotTakeItsNameFailsTheJob()
    {
        QFETCH(bool, merged);
        QFETCH(double, seconds);
        QTreeWidgetItem *job = merged ? mergedGroup({addJob("h264_aac.mp4", false), addJob("mpeg4_mp3.avi", false)})
                                      : addJob("h264_aac.mp4");
        QVERIFY(job);
        const QString ownName = job->text(JobColumn::OutputFile);
        const QString ownPath = outputPathOf(job);
        // The encoder's progress comes while its file is written.
        const QString folder = outputs->path();
        auto *log = window->findChild<QTextEdit *>("textEdit");
        const QMetaObject::Connection lockOnProgress = connect(log, &QTextEdit::textChanged, this, [log, folder] {
            if (log->toPlainText().contains("time="))
                QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        });
        {
            // The rename meets the folder's permissions, also for the superuser.
            const PermissionsBindRoot bound;
            convert();
            waitForBatchEnd();
        }
        disconnect(lockOnProgress);
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

        const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(left.size(), 1);
        QVERIFY2(isPartialOutputName(left.first()), qPrintable(left.first()));
        const QString report = ffprobeReport(QDir(folder).filePath(left.first()));
        QVERIFY2(report.contains("codec_name=mpeg4") && qAbs(reportedDuration(report) - seconds) < 0.5,
                 qPrintable(report));
        QCOMPARE(stateOf(job), JobState::Failed);
        QCOMPARE(job->checkState(JobColumn::Check), Qt::Checked);
        const QString reason = JobRow::of(job).failureReason();
        QCOMPARE(reason, QString("The converted file could not be given its name in the folder \"%1\". It was left "
                                 "there under the hidden name \"%2\".")
                             .arg(folder, left.first()));
        QCOMPARE(list->itemWidget(job, JobColumn::Status)->toolTip(), reason);
        QCOMPARE(job->text(JobColumn::OutputFile), ownName);
        QCOMPARE(outputPathOf(job), ownPath);
        QCOMPARE(QDir(programFolder->filePath("partial")).entryList(QDir::Files), QStringList());
    }

    // A job that chose no aspect keeps its source's display aspect, whatever its frame size.
    void displayAspectOfTheSourceIsKept_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<QString>("frameSize");
        QTest::addColumn<QString>("aspect");
        QTest::newRow("anamorphic 16:9, size Auto") << "anamorphic_16x9.mp4" << "Auto" << "16:9";
        QTest::newRow("anamorphic 16:9, size 160x120") << "anamorphic_16x9.mp4" << "160x120" << "16:9";
        QTest::newRow("PAL 4:3 of 16:15 pixels, size Auto") << "pal_16x15.mp4" << "Auto" << "4:3";
    }
    void displayAspectOfTheSourceIsKept()
    {
        QFETCH(QString, fixture);
        QFETCH(QString, frameSize);
        QFETCH(QString, aspect);
        ParameterChoice choice = smallMpeg4Choice();
        choice.of(Parameter::VSize) = {frameSize, frameSize == "Auto" ? 0 : 1};
        QTreeWidgetItem *job = appendProbedJob(list, mediaPath(fixture), outputs->path(), true, choice);
        convert();
        waitForBatchEnd();
        QCOMPARE(stateOf(job), JobState::Finished);
        const QString report = ffprobeReport(outputPathOf(job));
        QVERIFY2(report.contains("display_aspect_ratio=" + aspect + "\n"), qPrintable(report));
    }

    // Merged as the Merge button merges: the group names, converts with and writes
    // the container of the last selected job's profile, whatever profile new
    // jobs get, into one file lasting as long as its members together.
    void mergeGroupGivesOneFileLastingTheSum_data()
    {
        QTest::addColumn<bool>("lastIsMp4");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QStringList>("codecs");
        QTest::newRow("AVI jobs") << false << "avi" << QStringList{"mp3", "mpeg4"};
        QTest::newRow("an MP4 job last") << true << "mp4" << QStringList{"aac", "h264"};
    }
    void mergeGroupGivesOneFileLastingTheSum()
    {
        QFETCH(bool, lastIsMp4);
        QList<QTreeWidgetItem *> members;
        for (const QString fixture : {"h264_aac.mp4", "mpeg4_mp3.avi"})
            members << addJob(fixture, false);
        ParameterChoice mp4 = smallMpeg4Choice();
        mp4.of(Parameter::Vcodec) = {"H.264/MPEG-4 AVC", 0};
        mp4.of(Parameter::Acodec) = {"AAC", 0};
        members << (lastIsMp4 ? appendProbedJob(list, mediaPath("pal_16x15.mp4"), outputs->path(), false, mp4, "MP4")
                              : addJob("pal_16x15.mp4", false));
        for (QTreeWidgetItem *member : members)
            member->setText(JobColumn::Profile, JobRow::of(member).properties().outputFormat + " Video");
        QTreeWidgetItem *group = mergedGroup(members);
        QVERIFY(group);
        QCOMPARE(group->childCount(), 3);
        QCOMPARE(group->text(JobColumn::Profile), members.last()->text(JobColumn::Profile));
        convert();
        waitForBatchEnd();

        QCOMPARE(stateOf(group), JobState::Finished);
        QTEST(QFileInfo(outputPathOf(group)).suffix(), "suffix");
        QTEST(streamCodecNames(outputPathOf(group)), "codecs");
        const QString report = ffprobeReport(outputPathOf(group));
        QVERIFY2(report.contains("width=160"), qPrintable(report));
        QVERIFY2(qAbs(reportedDuration(report) - 10.0) < 0.5, qPrintable(report));
    }
};

QTEST_MAIN(BatchConversionTest)
#include "test_shell_mainwindow_conversion.moc"
