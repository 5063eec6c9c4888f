// Opening the edit dialog from the main window: the tab that matches the
// command, the playback that starts by itself, the main controls locked while
// the dialog runs, a cancelled dialog that leaves the job as it was, a trim
// that the job's profile keeps or refuses, and a source that is no longer a
// file to read.
#include "addfixture.h"
#include "editor/nextplayer.h"
#include "jobs/jobrow.h"
#include "modaldialogs.h"
#include "pickers.h"
#include "player/mainpreview.h"
#include "processstate.h"
#include "replacedsource.h"
#include "testmedia.h"
#include "trimsteps.h"
#include "windowfixture.h"
#include "widgetlookup.h"
#include "deadline.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimeEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>
#include <algorithm>

namespace {
const char *const mainControls[] = {"AddFile", "treeWidget", "ConvertePushButton", "PauseContinue", "label_13",
                                    "PathLine", "PlayButton", "horizontalSlider", "volumeHSlider", "unMuteButton",
                                    "MuteButton"};

struct JobSnapshot {
    QStringList arguments, filterValues;
    QString watermarkSettings, output;
    bool operator==(const JobSnapshot &other) const
    {
        return arguments == other.arguments && filterValues == other.filterValues
            && watermarkSettings == other.watermarkSettings && output == other.output;
    }
};

JobSnapshot snapshotOf(const QTreeWidgetItem *job)
{
    const JobRow row = JobRow::of(job);
    return {row.arguments().toStringList(), row.filterValues(), row.watermarkSettings(), job->text(JobColumn::Output)};
}
}

class ShellMainWindowEditorTest : public QObject, WindowFixture {
    Q_OBJECT
private slots:
    // The sound system and Qt keep a few threads of their own once a playback
    // has run; one playback first, so that what is counted are the engine's.
    void initTestCase()
    {
        const ScratchProgramFolder folder;
        nextPlayer dialog;
        EditedJob job;
        job.filters.previewSource = mediaPath("h264_aac.mp4");
        dialog.applyLaunch(job, EditTab::Crop);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.previewEngine().hasOpenInput(), deadlineMs);
        dialog.reject();
    }

    void init()
    {
        openWindow();
        window->show();
        list = jobList();
        // The job's own copy of the clip, which a test may replace on disk.
        sources = std::make_unique<QTemporaryDir>();
        QVERIFY(QFile::copy(mediaPath("h264_aac.mp4"), jobSource()));
        dropUrls(window.get(), {QUrl::fromLocalFile(jobSource())});
        QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 1, deadlineMs);
        list->setCurrentItem(list->topLevelItem(0));
        // The window loads a new job 100 ms after adding it; a person edits later than that.
        QTest::qWait(300);
        QVERIFY(child<QWidget>(*window, "editVideo")->isEnabled());
    }
    void cleanup()
    {
        closeWindow();
        sources.reset();
    }

    void eachCommandOpensItsTabAndPlays_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("tab");
        QTest::newRow("Crop button") << "editVideo" << 0;
        QTest::newRow("Trim button") << "editVideo_Trim" << 1;
        QTest::newRow("Effect button") << "editVideo_Effect" << 2;
        QTest::newRow("Trim menu entry") << "trimAction" << 1;
    }
    void eachCommandOpensItsTabAndPlays()
    {
        QFETCH(QString, command);
        QFETCH(int, tab);
        const JobSnapshot before = snapshotOf(list->topLevelItem(0));
        const int threadsBefore = threadCount();
        auto *mainPreview = window->findChild<MainPreview *>();
        child<QAbstractButton>(*window, "PlayButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(mainPreview->isPlaying(), deadlineMs);
        int openedTab = -1;
        bool played = false;
        bool locked = false;
        bool mainTornDown = false;
        answerNextModal<nextPlayer>([&](nextPlayer &dialog) {
            mainTornDown = !mainPreview->isActive();
            openedTab = child<QTabWidget>(dialog, "tabWidgetSettings")->currentIndex();
            QElapsedTimer shown;
            shown.start();
            while (!dialog.previewEngine().hasActivePlayer() && shown.elapsed() < deadlineMs)
                QTest::qWait(5);
            played = dialog.previewEngine().hasActivePlayer();
            locked = true;
            for (const char *name : mainControls)
                locked = locked && !child<QWidget>(*window, name)->isEnabled();
            child<QPushButton>(dialog, "pushButtonCancel")->click();
        });
        trigger(command);

        QCOMPARE(openedTab, tab);
        QVERIFY(mainTornDown);
        QVERIFY(played);
        QVERIFY(locked);
        QVERIFY(snapshotOf(list->topLevelItem(0)) == before);
        QTRY_COMPARE_WITH_TIMEOUT(threadCount(), threadsBefore, 30000);
        QVERIFY(child<QWidget>(*window, "AddFile")->isEnabled());
        QVERIFY(child<QWidget>(*window, "treeWidget")->isEnabled());
        QVERIFY(list->hasFocus() || !window->isActiveWindow());

        // The main preview plays again.
        child<QAbstractButton>(*window, "PlayButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(window->findChild<MainPreview *>()->isPlaying(), deadlineMs);
    }

    // Controls that were off before the dialog stay off after it: the batch
    // controls only belong to a running batch.
    void closingGivesEachControlItsOwnStateBack()
    {
        QMap<QString, bool> before;
        for (const char *name : mainControls)
            before[name] = child<QWidget>(*window, name)->isEnabled();
        answerNextModal<nextPlayer>([](nextPlayer &dialog) { dialog.close(); });
        trigger("editVideo");
        for (const char *name : mainControls)
            QCOMPARE(child<QWidget>(*window, name)->isEnabled(), before[name]);
    }

    void acceptingWritesTheEditIntoTheJob()
    {
        answerNextModal<nextPlayer>([](nextPlayer &dialog) {
            child<QTimeEdit>(dialog, "timeEditFirst")->setTime(QTime(0, 0, 1));
            child<QTimeEdit>(dialog, "timeEditLast")->setTime(QTime(0, 0, 3));
            child<QSpinBox>(dialog, "spinBoxTop_Y")->setValue(11);
            child<QSlider>(dialog, "hSliderBrightness")->setValue(5);
            child<QPushButton>(dialog, "pushButtonOK")->click();
        });
        trigger("editVideo_Trim");
        const JobRow job = JobRow::of(list->topLevelItem(0));
        const QStringList arguments = job.arguments().toStringList();
        QCOMPARE(arguments.mid(0, 5), QStringList({"-ss", "1", "-t", "2", "-i"}));
        const QStringList crop = {"-cropleft", "0", "-croptop", "10", "-cropright", "0", "-cropbottom", "0",
                                  "-cropWidth", "320", "-cropHeight", "230", "-y"};
        QCOMPARE(arguments.mid(arguments.indexOf("-cropleft"), crop.size()), crop);
        QCOMPARE(job.filterValues().mid(0, 3), QStringList({"1", "0.05", "1"}));
        QCOMPARE(list->topLevelItem(0)->text(JobColumn::Output), QString("00:00:02"));
        QCOMPARE(job.watermarkSettings(), QString());
        QCOMPARE(QFileInfo(job.filterValues().value(5)).size(), 0);
    }

    // A video whose sound runs 5 s past its pictures, trimmed to its last
    // second: a sound-only profile keeps the trim, as its sound is there; a
    // video profile refuses it, as no picture is left, and the job stays as it was.
    void aTrimAfterThePicturesIsTheProfilesToKeep_data()
    {
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("profileFile");
        QTest::addColumn<bool>("kept");
        QTest::newRow("MP3 Audio") << "MP3 Audio" << "mp3_audio.format.xml" << true;
        QTest::newRow("MP4 Video") << "MP4 Video" << "mp4_video.format.xml" << false;
    }
    void aTrimAfterThePicturesIsTheProfilesToKeep()
    {
        QFETCH(QString, profile);
        QFETCH(QString, profileFile);
        QFETCH(bool, kept);
        const QString clip = sources->filePath("sound past pictures.mp4");
        QProcess ffmpeg;
        ffmpeg.start("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=10.4", "-f",
                                "lavfi", "-i", "sine=duration=15.4", "-c:v", "libx264", "-c:a", "aac", "-y", clip});
        QVERIFY(ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0);
        dropUrls(window.get(), {QUrl::fromLocalFile(clip)});
        QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 2, deadlineMs);
        QTreeWidgetItem *job = list->topLevelItem(1);
        list->setCurrentItem(job);
        QTRY_VERIFY_WITH_TIMEOUT(list->itemWidget(job, JobColumn::Profile), deadlineMs);
        pickProfile(qobject_cast<ComboBox *>(list->itemWidget(job, JobColumn::Profile)), profile, profileFile);
        QCOMPARE(JobRow::of(job).arguments().contains("-vn"), kept);
        const JobSnapshot before = snapshotOf(job);

        QObject watching; // the watches end with this test
        QStringList told;
        keepMessageBoxTexts(told, &watching);
        answerNextModal<nextPlayer>(
            [](nextPlayer &dialog) {
                // The preview has read the file's length and its last picture once it has played a while.
                if (!QTest::qWaitFor(
                        [&dialog] { return child<QLineEdit>(dialog, "lineEditTime")->text().toDouble() > 0; },
                        deadlineMs)) {
                    dialog.reject(); // the test then fails on what the job holds
                    return;
                }
                child<QTimeEdit>(dialog, "timeEditFirst")->setTime(QTime(0, 0, 15));
                child<QPushButton>(dialog, "pushButtonOK")->click();
                if (dialog.isVisible())
                    dialog.reject();
            },
            &watching);
        trigger("editVideo_Trim");
        if (!kept) {
            QCOMPARE(told, QStringList("The trim must start before the file's pictures end: the start 00:00:15 is "
                                       "after the file's last picture, at 00:00:10."));
            QVERIFY(snapshotOf(job) == before);
            return;
        }
        QCOMPARE(told, QStringList());
        const QStringList arguments = JobRow::of(job).arguments().toStringList();
        QCOMPARE(arguments.mid(0, 5), QStringList({"-ss", "15", "-t", "1", "-i"}));
        QVERIFY(arguments.contains("-vn"));
        QCOMPARE(job->text(JobColumn::Output), QString("00:00:01"));
    }

    // A trim typed the ordinary way is the one the job converts: each section
    // of Start and End clicked and typed, a whole time typed over the whole
    // field or after Home, Duration's sections typed in any order, a time past
    // the file's length; on a file of 65 minutes and one of 20 s.
    void aTrimTypedTheOrdinaryWayIsTheOneConverted_data()
    {
        QTest::addColumn<int>("fileSeconds");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("shown");   // Start, End and Duration read back
        QTest::addColumn<QStringList>("trim");    // the job's -ss and -t
        QTest::newRow("65 min, each section clicked")
            << 3900
            << QStringList{"click Start hour", "01", "click Start minute", "01", "click Start second", "40", "OK Start",
                           "click End hour", "01", "click End minute", "01", "click End second", "45", "OK End"}
            << QStringList{"01:01:40", "01:01:45", "00:00:05"} << QStringList{"-ss", "3700", "-t", "5"};
        QTest::newRow("65 min, Start and End typed whole over the whole field")
            << 3900
            << QStringList{"click Start hour", "select all", "01:01:40", "OK Start",
                           "click End hour", "select all", "01:01:45", "OK End"}
            << QStringList{"01:01:40", "01:01:45", "00:00:05"} << QStringList{"-ss", "3700", "-t", "5"};
        QTest::newRow("65 min, Start typed whole after Home")
            << 3900 << QStringList{"click Start hour", "Home", "00:30:00", "OK Start"}
            << QStringList{"00:30:00", "01:05:00", "00:35:00"} << QStringList{"-ss", "1800", "-t", "2100"};
        QTest::newRow("65 min, End typed whole over the whole field")
            << 3900 << QStringList{"click End hour", "select all", "00:20:00", "OK End"}
            << QStringList{"00:00:00", "00:20:00", "00:20:00"} << QStringList{"-ss", "0", "-t", "1200"};
        QTest::newRow("65 min, Duration typed whole over the whole field")
            << 3900 << QStringList{"click Duration hour", "select all", "00:10:00", "OK Duration"}
            << QStringList{"00:00:00", "00:10:00", "00:10:00"} << QStringList{"-ss", "0", "-t", "600"};
        QTest::newRow("65 min, Duration's minutes typed, then its hours")
            << 3900 << QStringList{"click Duration minute", "30", "click Duration hour", "00", "OK Duration"}
            << QStringList{"00:00:00", "00:30:00", "00:30:00"} << QStringList{"-ss", "0", "-t", "1800"};
        QTest::newRow("20 s, End typed whole over the whole field")
            << 20 << QStringList{"click End hour", "select all", "00:00:03", "OK End"}
            << QStringList{"00:00:00", "00:00:03", "00:00:03"} << QStringList{"-ss", "0", "-t", "3"};
        QTest::newRow("20 s, Duration's seconds typed past the file's length")
            << 20 << QStringList{"click Start second", "05", "OK Start", "click Duration second", "45", "OK Duration"}
            << QStringList{"00:00:05", "00:00:20", "00:00:15"} << QStringList{"-ss", "5", "-t", "15"};
    }
    void aTrimTypedTheOrdinaryWayIsTheOneConverted()
    {
        QFETCH(int, fileSeconds);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, trim);
        const QString clip = sources->filePath("sparse.mkv");
        QVERIFY(makeSparseClip(clip, fileSeconds));
        dropUrls(window.get(), {QUrl::fromLocalFile(clip)});
        QTRY_COMPARE_WITH_TIMEOUT(list->topLevelItemCount(), 2, deadlineMs);
        QTreeWidgetItem *job = list->topLevelItem(1);
        list->setCurrentItem(job);
        QTRY_VERIFY_WITH_TIMEOUT(list->itemWidget(job, JobColumn::Profile), deadlineMs);

        QObject watching; // the watches end with this test
        QStringList told;
        keepMessageBoxTexts(told, &watching);
        bool typed = false;
        QStringList shown;
        answerNextModal<nextPlayer>(
            [&](nextPlayer &dialog) {
                // The keys go to the dialog once it is the active window; the
                // preview has read the file's length, which limits Duration,
                // once it has played a while.
                typed = QTest::qWaitFor([&dialog] { return dialog.isActiveWindow(); }, deadlineMs)
                     && QTest::qWaitFor([&dialog] { return child<QLineEdit>(dialog, "lineEditTime")->text().toDouble() > 0; }, deadlineMs)
                     && std::all_of(steps.begin(), steps.end(), [&dialog](const QString &step) { return doTrimStep(dialog, step); });
                shown = trimTimesShown(dialog);
                if (typed)
                    QTest::mouseClick(child<QPushButton>(dialog, "pushButtonOK"), Qt::LeftButton);
                if (dialog.isVisible())
                    dialog.reject(); // the test then fails on what the job holds
            },
            &watching);
        trigger("editVideo_Trim");
        QVERIFY(typed);
        QCOMPARE(told, QStringList());
        QTEST(shown, "shown");
        QCOMPARE(JobRow::of(job).arguments().toStringList().mid(0, 5), trim + QStringList("-i"));
        QCOMPARE(job->text(JobColumn::Output), QTime(0, 0).addSecs(trim.at(3).toInt()).toString("hh:mm:ss"));
    }

    void nothingOpensWithoutACurrentJob()
    {
        list->setCurrentItem(nullptr);
        bool opened = false;
        QObject watching; // the watch ends with this test
        answerNextModal<nextPlayer>([&opened](nextPlayer &dialog) {
            opened = true;
            dialog.reject();
        }, &watching);
        trigger("editVideo_Effect");
        QTest::qWait(100);
        QVERIFY(!opened);
    }

    // The dialog opened on a job whose file is gone, or was replaced by what
    // may keep a reader waiting for ever, says that the file cannot be read;
    // Escape then closes it at once, and no thread of its playback is left.
    void aSourceNoLongerAFileIsSaidAndEscapeCloses_data() { addSourceReplacementRows(); }
    void aSourceNoLongerAFileIsSaidAndEscapeCloses()
    {
        QFETCH(QString, replacement);
        const QString clip = jobSource();
        const ReplacedSource source(clip, replacement);
        if (!source.done())
            QSKIP("this user may not replace the source so");
        const int threadsBefore = threadCount();
        QObject watching; // the watches end with this test
        QString told;
        answerNextModal<QMessageBox>([&told](QMessageBox &box) {
            told = box.text();
            box.accept();
        }, &watching);
        QElapsedTimer opened;
        opened.start();
        watchModals([&](QWidget *modal) {
            auto *dialog = qobject_cast<nextPlayer *>(modal);
            if (!dialog || (told.isEmpty() && !opened.hasExpired(deadlineMs)))
                return false;
            // Had the pipe been opened after all, its reader is let go first:
            // the test then fails on the message instead of hanging.
            source.letWaitingReaderGo();
            QTest::keyClick(dialog, Qt::Key_Escape);
            return true;
        }, &watching);
        trigger("editVideo");
        QCOMPARE(told, "The file cannot be read:\n" + clip);
        QVERIFY(child<QWidget>(*window, "AddFile")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(threadCount() <= threadsBefore, deadlineMs);
    }

private:
    void trigger(const QString &command)
    {
        if (auto *action = window->findChild<QAction *>(command))
            action->trigger();
        else
            child<QAbstractButton>(*window, qPrintable(command))->click();
    }

    QString jobSource() const { return sources->filePath("clip.mp4"); }

    QTreeWidget *list = nullptr;
    std::unique_ptr<QTemporaryDir> sources;
};

QTEST_MAIN(ShellMainWindowEditorTest)
#include "test_shell_mainwindow_editor.moc"
