// The main window's preview of a job made from a generated clip, offscreen:
// the playback library loaded ahead of Play, Play, Pause, Stop, the position
// slider, snapshots in every format, the playback's teardown when the list
// changes or the window closes, and a source that is no longer a file to read.
#include "addfixture.h"
#include "player/mainpreview.h"
#include "player/mediaplayback.h"
#include "player/previewcursor.h"
#include "shell/mainwindow.h"
#include "settings/settings.h"
#include "numberedclip.h"
#include "processstate.h"
#include "replacedsource.h"
#include "testmedia.h"
#include "widgetlookup.h"
#include "deadline.h"

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QSlider>
#include <QTemporaryDir>
#include <QThread>
#include <QTime>
#include <QTreeWidget>
#include <QTest>

#include <memory>

#include <dlfcn.h>

class MainPreviewTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ScratchProgramFolder> programFolder;
    std::unique_ptr<QTemporaryDir> snapshots;
    std::unique_ptr<MainWindow> window;

    template <typename Widget = QWidget>
    Widget *widget(const char *name) { return child<Widget>(*window, name); }
    QString timeText() { return widget<QLabel>("labelTime")->text(); }
    void trigger(const char *action) { window->findChild<QAction *>(action)->trigger(); }
    // The position slider pressed, dragged to 'position' and let go.
    void dragSliderTo(int position)
    {
        auto *slider = widget<QSlider>("horizontalSlider");
        slider->setSliderDown(true);
        slider->setSliderPosition(position);
        slider->setSliderDown(false);
    }

    // Adds the fixture as the last job and plays it.
    void addJobAndPlay(const QString &fixture)
    {
        auto *list = widget<QTreeWidget>("treeWidget");
        const int before = list->topLevelItemCount();
        dropUrls(window.get(), {QUrl::fromLocalFile(mediaPath(fixture))});
        QCOMPARE(list->topLevelItemCount(), before + 1);
        list->setCurrentItem(list->topLevelItem(before));
        widget<QAbstractButton>("PlayButton")->click();
    }
    QImage shownPicture() { return widget("MovieWidget")->grab().toImage(); }
    static bool playbackModuleLoaded()
    {
        void *module = dlopen(playbackModuleFileName, RTLD_LAZY | RTLD_NOLOAD);
        if (module)
            dlclose(module);
        return module != nullptr;
    }
    // Waits until the preview area shows a picture of the clip numbered above 'frame'.
    bool waitForPictureAfter(int frame)
    {
        const PlayerHostState &host = window->findChild<MainPreview *>()->engine().host();
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < deadlineMs) {
            QTest::qWait(20);
            if (!host.previewImage.isNull() && frameNumber(shownPicture()) > frame)
                return true;
        }
        return false;
    }

private slots:
    void init()
    {
        programFolder = std::make_unique<ScratchProgramFolder>();
        snapshots = std::make_unique<QTemporaryDir>();
        AppSettings().setSnapshotFolder(snapshots->path() + '/');
        window = std::make_unique<MainWindow>();
        window->show();
    }
    void cleanup()
    {
        window.reset();
        snapshots.reset();
        programFolder.reset();
    }

    // First of all: no playback may have loaded the module in this process yet.
    void aSelectedJobHasThePlaybackLibraryLoadedBeforePlay()
    {
        QVERIFY(!playbackModuleLoaded());
        dropUrls(window.get(), {QUrl::fromLocalFile(mediaPath("frame_numbers.mkv"))});
        auto *list = widget<QTreeWidget>("treeWidget");
        QCOMPARE(list->topLevelItemCount(), 1);
        QTreeWidgetItem *job = list->topLevelItem(0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(job).center());
        QCOMPARE(list->currentItem(), job);

        QTRY_VERIFY_WITH_TIMEOUT(playbackModuleLoaded(), deadlineMs);
        QVERIFY(!window->findChild<MainPreview *>()->isActive());
    }

    void playPauseAndStop()
    {
        addJobAndPlay("frame_numbers.mkv");
        QVERIFY(widget("PauseButton")->isVisible());
        // Counting while playing: a second or more of the 4 s clip, whichever
        // second a busy window gets round to showing.
        QTRY_VERIFY_WITH_TIMEOUT(QTime::fromString(timeText(), "hh:mm:ss' / 00:00:04'") >= QTime(0, 0, 1), deadlineMs);

        widget<QAbstractButton>("PauseButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(window->findChild<MainPreview *>()->engine().isPaused(), deadlineMs);
        const QString held = timeText();
        QTest::qWait(700);
        QCOMPARE(timeText(), held);

        widget<QAbstractButton>("StopButton")->click();
        QCOMPARE(timeText(), QString("00:00:00 / 00:00:04"));
        QVERIFY(widget("PlayButton")->isVisible());
        QVERIFY(!widget("PauseButton")->isVisible());
        // Rewound and paused there.
        QTRY_COMPARE_WITH_TIMEOUT(widget<QSlider>("horizontalSlider")->value(), 0, deadlineMs);
        QTRY_VERIFY_WITH_TIMEOUT(window->findChild<MainPreview *>()->engine().isPaused(), deadlineMs);
    }

    void theSliderSeeksToItsPosition()
    {
        addJobAndPlay("frame_numbers.mkv");
        QVERIFY(waitForPictureAfter(3));
        dragSliderTo(50);
        // 50 % of 4 s is picture 50; the preview plays on from there.
        QTRY_VERIFY_WITH_TIMEOUT(frameNumber(shownPicture()) >= 50, deadlineMs);
        QVERIFY(frameNumber(shownPicture()) < 70);
    }

    // Play pressed at once after a Stop, or after the end, which stops too:
    // the Stop's delayed pause leaves the new playback alone, and the new
    // playback's sound waits for the stopped one to give the device up (the
    // test's sound driver offers one device at a time), woken as it is given
    // up rather than by the wait's limit. Whether the stopped playback still
    // holds the device when the new one asks is the machine's timing: Stop
    // and Play are pressed again until a new playback had to wait.
    void playRightAfterAStopPlays()
    {
        addJobAndPlay("frame_numbers.mkv");
        QVERIFY(waitForPictureAfter(3));
        QString told;
        answerNextModal<QMessageBox>(
            [&told](QMessageBox &box) {
                told = box.text();
                box.accept();
            },
            window.get());
        const PreviewEngine &engine = window->findChild<MainPreview *>()->engine();
        for (int round = 0; round < 10; ++round) {
            widget<QAbstractButton>("StopButton")->click();
            widget<QAbstractButton>("PlayButton")->click();
            // The new playback reads nothing until its sound has a device.
            QTRY_VERIFY_WITH_TIMEOUT(engine.statistics().lastShownPts > 1, deadlineMs);
            QVERIFY(!engine.isPaused());
            QVERIFY(widget("PauseButton")->isVisible());
            const PlaybackStatistics statistics = engine.statistics();
            QCOMPARE(statistics.soundHandOversTimedOut, 0);
            if (statistics.soundHandOverWaits > 0)
                break;
        }
        QVERIFY2(told.isEmpty(), qPrintable(told));
    }

    // A file cut short (its index names ten seconds, it holds about five),
    // played to its end, which rewinds it, and played again: a drag held
    // while it plays holds the picture at the knob wherever the knob goes,
    // and once it is released
    // (and the preview paused at once) the time reads the knob's place, as
    // on a whole file.
    void aDragAfterACutFileWasPlayedToItsEndHoldsThePictureAtTheKnob()
    {
        addJobAndPlay("cut_short.mp4");
        const PreviewEngine &engine = window->findChild<MainPreview *>()->engine();
        QTRY_VERIFY_WITH_TIMEOUT(engine.statistics().lastShownPts > 4, deadlineMs);
        QTRY_VERIFY_WITH_TIMEOUT(widget("PlayButton")->isVisible(), deadlineMs);
        widget<QAbstractButton>("PlayButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(engine.statistics().lastShownPts > 0.5, deadlineMs);
        auto *slider = widget<QSlider>("horizontalSlider");
        slider->setSliderDown(true);
        slider->setSliderPosition(30);
        QTRY_VERIFY_WITH_TIMEOUT(engine.seekPictureShown(), deadlineMs);
        QCOMPARE(engine.statistics().lastShownPts, 3.0);
        QVERIFY(engine.isPaused());
        // Still held, the knob moved on: the picture follows it and stays there.
        slider->setSliderPosition(40);
        QTRY_VERIFY_WITH_TIMEOUT(engine.seekPictureShown(), deadlineMs);
        QVERIFY(engine.isPaused());
        QCOMPARE(engine.statistics().lastShownPts, 4.0);
        slider->setSliderDown(false);
        widget<QAbstractButton>("PauseButton")->click();
        QTRY_COMPARE_WITH_TIMEOUT(timeText(), QString("00:00:04 / 00:00:10"), deadlineMs);
    }

    // A rewind or slider seek of a paused preview shows the picture it asks
    // for and stays paused there, however long the picture takes to decode.
    void seeksEndPausedOnTheirPicture_data()
    {
        QTest::addColumn<bool>("pausedFirst");
        QTest::addColumn<QByteArray>("seek");
        QTest::addColumn<int>("landing"); // the picture asked for
        QTest::newRow("Stop while paused") << true << QByteArray("stop") << 0;
        QTest::newRow("Stop while playing") << false << QByteArray("stop") << 0;
        QTest::newRow("slider at 50 % while paused") << true << QByteArray("slider") << 50;
    }
    void seeksEndPausedOnTheirPicture()
    {
        QFETCH(bool, pausedFirst);
        QFETCH(QByteArray, seek);
        QFETCH(int, landing);
        addJobAndPlay("frame_numbers.mkv");
        QVERIFY(waitForPictureAfter(20));
        if (pausedFirst)
            widget<QAbstractButton>("PauseButton")->click();
        if (seek == "stop") {
            widget<QAbstractButton>("StopButton")->click();
        } else {
            dragSliderTo(50);
        }
        // A busy machine: the window answers late while the picture is decoded.
        QThread::msleep(150);
        const PreviewEngine &engine = window->findChild<MainPreview *>()->engine();
        const auto landed = [&] {
            const int shown = frameNumber(shownPicture());
            return engine.isPaused() && shown == landing;
        };
        QTRY_VERIFY2_WITH_TIMEOUT(landed(), qPrintable(QString("picture %1, paused %2").arg(frameNumber(shownPicture())).arg(engine.isPaused())), deadlineMs);
        const int shown = frameNumber(shownPicture());
        QTest::qWait(300);
        QVERIFY(engine.isPaused());
        QCOMPARE(frameNumber(shownPicture()), shown);
    }

    void capturesAreNumberedInTheChosenFormat_data()
    {
        QTest::addColumn<QByteArray>("formatEntry"); // of the snapshot menu
        QTest::addColumn<QString>("extension");
        QTest::newRow("TIFF") << QByteArray("tiffAction") << ".tiff";
        QTest::newRow("BMP") << QByteArray("bmpAction") << ".bmp";
        QTest::newRow("PNG") << QByteArray("pngAction") << ".png";
        QTest::newRow("JPEG high") << QByteArray("jpgHighAction") << ".jpg";
        QTest::newRow("JPEG standard") << QByteArray("jpgStandardAction") << ".jpg";
        QTest::newRow("JPEG low") << QByteArray("jpgLowAction") << ".jpg";
    }
    void capturesAreNumberedInTheChosenFormat()
    {
        QFETCH(QByteArray, formatEntry);
        QFETCH(QString, extension);
        trigger(formatEntry.constData());
        addJobAndPlay("frame_numbers.mkv");
        QVERIFY(waitForPictureAfter(3));
        widget<QAbstractButton>("PauseButton")->click();
        auto *capture = widget<QAbstractButton>("captureButton");
        capture->click();
        capture->click();
        for (const QString name : {"pic0", "pic1"}) {
            QImageReader reader(snapshots->filePath(name + extension));
            const QImage saved = reader.read();
            QVERIFY2(!saved.isNull(), qPrintable(name + extension + ": " + reader.errorString()));
            QCOMPARE(saved.size(), QSize(64, 48));
        }
        QVERIFY(!QFile::exists(snapshots->filePath("pic2" + extension)));
    }

    void lowerJpegQualityGivesSmallerFiles()
    {
        addJobAndPlay("h264_aac.mp4");
        QTRY_VERIFY_WITH_TIMEOUT(!window->findChild<MainPreview *>()->shownPicture().isNull(), deadlineMs);
        widget<QAbstractButton>("PauseButton")->click();
        for (const char *entry : {"jpgHighAction", "jpgStandardAction", "jpgLowAction"}) {
            trigger(entry);
            widget<QAbstractButton>("captureButton")->click();
        }
        const qint64 high = QFileInfo(snapshots->filePath("pic0.jpg")).size();
        const qint64 standard = QFileInfo(snapshots->filePath("pic1.jpg")).size();
        const qint64 low = QFileInfo(snapshots->filePath("pic2.jpg")).size();
        QVERIFY2(high > standard && standard > low, qPrintable(QString("%1 %2 %3").arg(high).arg(standard).arg(low)));
    }

    void aFailedSnapshotIsReported()
    {
        AppSettings().setSnapshotFolder(snapshots->filePath("missing/folder/"));
        window = std::make_unique<MainWindow>();
        window->show();
        addJobAndPlay("frame_numbers.mkv");
        QVERIFY(waitForPictureAfter(3));
        ModalAnswers answers;
        QString reported;
        answers.then([&](QWidget *dialog) {
            reported = dialog->findChild<QLabel *>("qt_msgbox_label")->text();
            dialog->close();
        });
        widget<QAbstractButton>("captureButton")->click();
        QVERIFY(answers.allAnswered());
        QVERIFY2(reported.contains("pic0.bmp"), qPrintable(reported));
    }

    void listChangesAndCloseEndThePlayback_data()
    {
        QTest::addColumn<QByteArray>("change");
        QTest::newRow("another selection") << QByteArray("selection");
        QTest::newRow("Clear") << QByteArray("clear");
        QTest::newRow("window closed") << QByteArray("close");
    }
    void listChangesAndCloseEndThePlayback()
    {
        QFETCH(QByteArray, change);
        addJobAndPlay("frame_numbers.mkv");
        QVERIFY(waitForPictureAfter(3));
        const MainPreview *preview = window->findChild<MainPreview *>();
        QVERIFY(preview->isActive());
        if (change == "selection") {
            dropUrls(window.get(), {QUrl::fromLocalFile(mediaPath("audio.wav"))});
            auto *list = widget<QTreeWidget>("treeWidget");
            list->setCurrentItem(list->topLevelItem(0));
            list->setCurrentItem(list->topLevelItem(1));
        }
        else if (change == "clear")
            widget<QAbstractButton>("pushButtonClear")->click();
        else
            window->close();
        // Torn down: its threads joined and its sound device closed.
        QVERIFY(!preview->isActive());
        // The picture of a job no longer selected is not left on show.
        if (change != "close")
            QVERIFY(preview->shownPicture().isNull());
    }

    // Once jobs leave the list, the preview area names the job left current,
    // with its length, and nothing when the list is empty.
    void removedJobsLeaveThePreviewArea_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("time");
        QTest::newRow("Remove") << QByteArray("pushButtonRemove") << "pal_16x15.mp4" << "00:00:00 / 00:00:02";
        QTest::newRow("Del") << QByteArray("deleteContextAction") << "pal_16x15.mp4" << "00:00:00 / 00:00:02";
        QTest::newRow("Clear All") << QByteArray("pushButtonClear") << "" << "00:00:00 / 00:00:00";
    }
    void removedJobsLeaveThePreviewArea()
    {
        QFETCH(QByteArray, entry);
        QFETCH(QString, fileName);
        QFETCH(QString, time);
        dropUrls(window.get(), {QUrl::fromLocalFile(mediaPath("pal_16x15.mp4"))});
        addJobAndPlay("frame_numbers.mkv");
        QVERIFY(waitForPictureAfter(3));
        QCOMPARE(widget<QLabel>("labelFileName")->text(), QString("frame_numbers.mkv"));

        if (auto *action = window->findChild<QAction *>(entry))
            action->trigger();
        else
            widget<QAbstractButton>(entry)->click();
        QCOMPARE(widget<QLabel>("labelFileName")->text(), fileName);
        QCOMPARE(timeText(), time);
    }

    // Play on a job whose file is gone, or was replaced by what may keep a
    // reader waiting for ever: the preview says the file cannot be read and
    // stops, and no thread of the playback is left for a closing window to wait on.
    void playOnASourceNoLongerAFileStopsAndSaysSo_data() { addSourceReplacementRows(); }
    void playOnASourceNoLongerAFileStopsAndSaysSo()
    {
        QFETCH(QString, replacement);
        QTemporaryDir folder;
        const QString clip = folder.filePath("clip.mkv");
        QVERIFY(QFile::copy(mediaPath("frame_numbers.mkv"), clip));
        dropUrls(window.get(), {QUrl::fromLocalFile(clip)});
        auto *list = widget<QTreeWidget>("treeWidget");
        QCOMPARE(list->topLevelItemCount(), 1);
        list->setCurrentItem(list->topLevelItem(0));
        const ReplacedSource source(clip, replacement);
        if (!source.done())
            QSKIP("this user may not replace the source so");
        const int threadsBefore = threadCount();
        ModalAnswers answers;
        QString reported;
        answers.then([&](QWidget *dialog) {
            reported = dialog->findChild<QLabel *>("qt_msgbox_label")->text();
            dialog->close();
        });
        widget<QAbstractButton>("PlayButton")->click();
        QTRY_VERIFY_WITH_TIMEOUT(answers.allAnswered(), deadlineMs);
        QCOMPARE(reported, "The file cannot be read:\n" + clip);
        QTRY_VERIFY_WITH_TIMEOUT(widget("PlayButton")->isVisible(), deadlineMs);
        QVERIFY(!widget("PauseButton")->isVisible());
        QVERIFY(!widget("StopButton")->isEnabled());
        QVERIFY(!window->findChild<MainPreview *>()->isActive());
        QTRY_VERIFY_WITH_TIMEOUT(threadCount() <= threadsBefore, deadlineMs);
    }

    // Rows 11 "X......XXXXX" and 13 "X..X X..X" of the 32 x 32 arrow: "X"
    // black, "." white, a blank (and every row from 20 on) transparent.
    void thePreviewAreaShowsItsArrowCursor()
    {
        QCOMPARE(widget("MovieWidget")->cursor().shape(), Qt::BitmapCursor);
        const CursorBitmaps bitmaps = previewCursorBitmaps();
        const auto row = [](const QByteArray &bits, int index) { return bits.mid(index * 4, 4); };
        QCOMPARE(row(bitmaps.data, 11), QByteArray("\x81\xF0\x00\x00", 4));
        QCOMPARE(row(bitmaps.mask, 11), QByteArray("\xFF\xF0\x00\x00", 4));
        QCOMPARE(row(bitmaps.data, 13), QByteArray("\x94\x80\x00\x00", 4));
        QCOMPARE(row(bitmaps.mask, 13), QByteArray("\xF7\x80\x00\x00", 4));
        QCOMPARE(row(bitmaps.mask, 20), QByteArray(4, '\0'));
    }

    void aSoundOnlyJobShowsItsVisualisation()
    {
        addJobAndPlay("audio.wav");
        QTRY_VERIFY_WITH_TIMEOUT(!isBlack(shownPicture()), deadlineMs);
    }
};

QTEST_MAIN(MainPreviewTest)
#include "test_shell_mainwindow_preview.moc"
