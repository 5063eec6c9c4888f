// The edit dialog on its own: it plays its file once shown, its transport
// controls drive its own preview engine, and every way out stops the playback.
#include "editor/launchlist.h"
#include "editor/nextplayer.h"
#include "processstate.h"
#include "settings/settings.h"
#include "testmedia.h"
#include "widgetlookup.h"
#include "deadline.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QTest>
#include <functional>

namespace {
// Seeking lands on key frames: the clips that are seeked in have nothing else.
const QString everyFrameAKeyFrame = "frame_numbers.mkv";

EditLaunch launchOf(const QString &file, const QString &tab = "0")
{
    EditLaunch launch;
    launch.inputFile = file;
    launch.launchSettings = QStringList{"0", "0", "0", "0", "0", "0", "0", "0", "-1", "20"};
    launch.initialTab = {tab};
    return launch;
}

bool isPlaying(nextPlayer &dialog)
{
    return dialog.previewEngine().hasActivePlayer() && !dialog.previewEngine().isPaused()
        && child<QPushButton>(dialog, "pushButtonPause")->isVisible();
}
}

class EditorNextPlayerTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QDir::setCurrent(builtProgramFolder());
    }

    void startsPlayingByItselfOnTheChosenTab()
    {
        nextPlayer dialog;
        dialog.applyLaunch(launchOf(mediaPath("h264_aac.mp4"), "1"));
        dialog.show();
        QCOMPARE(child<QTabWidget>(dialog, "tabWidgetSettings")->currentIndex(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(isPlaying(dialog), deadlineMs);
        QTRY_VERIFY_WITH_TIMEOUT(child<QLabel>(dialog, "labelTime")->text().endsWith(" / 00:00:04"), deadlineMs);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.previewEngine().host().adjustedImage.width() > 2, deadlineMs);
    }

    void stopRewindsAndPauses()
    {
        nextPlayer dialog;
        dialog.applyLaunch(launchOf(mediaPath("h264_aac.mp4")));
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(isPlaying(dialog), deadlineMs);
        QTRY_VERIFY_WITH_TIMEOUT(child<QSlider>(dialog, "horizontalSliderTime")->value() > 0, deadlineMs);

        child<QPushButton>(dialog, "pushButtonStop")->click();
        QVERIFY(child<QPushButton>(dialog, "pushButtonPlay")->isVisible());
        QVERIFY(!child<QPushButton>(dialog, "pushButtonStop")->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(dialog.previewEngine().isPaused(), deadlineMs);
        QCOMPARE(child<QSlider>(dialog, "horizontalSliderTime")->value(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.previewEngine().host().playbackTime < 0.5, deadlineMs);
    }

    // The trimmed range plays from its start and stops once the position passes its end.
    void playsTheTrimmedRange()
    {
        nextPlayer dialog;
        dialog.applyLaunch(launchOf(mediaPath(everyFrameAKeyFrame)));
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(isPlaying(dialog), deadlineMs);
        child<QPushButton>(dialog, "pushButtonStop")->click();
        QTRY_VERIFY_WITH_TIMEOUT(dialog.previewEngine().isPaused(), deadlineMs);
        child<QTimeEdit>(dialog, "timeEditFirst")->setTime(QTime(0, 0, 1));
        child<QTimeEdit>(dialog, "timeEditLast")->setTime(QTime(0, 0, 2));
        QVERIFY(child<QPushButton>(dialog, "pushButtonPlayTrim")->isEnabled());

        child<QPushButton>(dialog, "pushButtonPlayTrim")->click();
        QVERIFY(child<QPushButton>(dialog, "pushButtonPause")->isVisible());
        double latest = 0;
        QElapsedTimer waited;
        waited.start();
        while (!child<QPushButton>(dialog, "pushButtonPlay")->isVisible() && waited.elapsed() < deadlineMs) {
            latest = dialog.previewEngine().host().playbackTime;
            QTest::qWait(10);
        }
        QVERIFY(child<QPushButton>(dialog, "pushButtonPlay")->isVisible());
        QVERIFY2(latest >= 1.0 && latest < 2.4, qPrintable(QString::number(latest)));
        QVERIFY(waited.elapsed() >= 700);  // it played about one second, from 1 s on
    }

    void muteSilencesAndUnmuteRestoresTheSlider()
    {
        nextPlayer dialog;
        auto *volume = child<QSlider>(dialog, "horizontalSliderData");
        QCOMPARE(dialog.previewEngine().host().playerVolume.load(), volume->value());
        volume->setValue(40);
        child<QToolButton>(dialog, "MuteButton")->click();
        QCOMPARE(dialog.previewEngine().host().playerVolume.load(), 0);
        QVERIFY(!volume->isEnabled());
        child<QToolButton>(dialog, "unMuteButton")->click();
        QCOMPARE(dialog.previewEngine().host().playerVolume.load(), 40);
        QVERIFY(volume->isEnabled());
    }

    void reachingTheEndOffersAStartFromTheBeginning()
    {
        nextPlayer dialog;
        dialog.applyLaunch(launchOf(mediaPath(everyFrameAKeyFrame)));
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(isPlaying(dialog) && dialog.previewEngine().hasOpenInput(), deadlineMs);
        dialog.previewEngine().requestSeek(3700000);
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(dialog, "pushButton_2")->isVisible(), deadlineMs);
        QCOMPARE(child<QSlider>(dialog, "horizontalSliderTime")->value(), 0);
        QVERIFY(!child<QPushButton>(dialog, "pushButtonStop")->isEnabled());
        QVERIFY(child<QPushButton>(dialog, "pushButtonPlayTrim")->isEnabled());

        child<QPushButton>(dialog, "pushButton_2")->click();
        QTRY_VERIFY_WITH_TIMEOUT(isPlaying(dialog), deadlineMs);
    }

    void relabelsInTheSavedLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("trimTab");
        QTest::addColumn<int>("resetX");
        QTest::newRow("none") << 0 << "Edit" << "Trim" << 610;
        QTest::newRow("English") << 1 << "Edit" << "Trim" << 610;
        QTest::newRow("German") << 2 << "Bearbeiten" << "Kürzen" << 590;
        QTest::newRow("French") << 3 << "Modifier" << "Découper" << 590;
        QTest::newRow("Japanese") << 4 << "編集" << "トリム" << 610;
    }
    void relabelsInTheSavedLanguage()
    {
        QFETCH(int, language);
        const ScratchProgramFolder folder;
        AppSettings().setLanguage(language);
        nextPlayer dialog;
        QTEST(dialog.windowTitle(), "title");
        QTEST(child<QTabWidget>(dialog, "tabWidgetSettings")->tabText(1), "trimTab");
        auto *reset = child<QPushButton>(dialog, "resetTrim");
        QTEST(reset->x(), "resetX");
        if (language != 0)
            QCOMPARE(reset->width(), QFontMetrics(QApplication::font()).horizontalAdvance(reset->text()) + 20);
    }

    // Dragged by its title row; a press just below it (y 25) drags nothing.
    void draggedByTheTitleRow()
    {
        nextPlayer dialog;
        dialog.show();
        const QPoint start = dialog.pos();
        QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(100, 25));
        QTest::mouseMove(&dialog, QPoint(140, 60));
        QCOMPARE(dialog.pos(), start);
        QTest::mouseRelease(&dialog, Qt::LeftButton, {}, QPoint(140, 60));

        QTest::mousePress(&dialog, Qt::LeftButton, {}, QPoint(100, 10));
        QTest::mouseMove(&dialog, QPoint(140, 30));
        QCOMPARE(dialog.pos(), start + QPoint(40, 20));
        QTest::mouseRelease(&dialog, Qt::LeftButton, {}, QPoint(140, 30));
    }

    void everyWayOutStopsThePlayback_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("OK") << "OK";
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("Escape") << "Escape";
        QTest::newRow("close corner") << "close corner";
        QTest::newRow("window close") << "window close";
    }
    void everyWayOutStopsThePlayback()
    {
        QFETCH(QString, way);
        const int threadsBefore = threadCount();
        nextPlayer dialog;
        dialog.applyLaunch(launchOf(mediaPath("h264_aac.mp4")));
        bool wasPlaying = false;
        QTimer::singleShot(0, &dialog, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(isPlaying(dialog), deadlineMs);
            wasPlaying = true;
            if (way == "OK")
                child<QPushButton>(dialog, "pushButtonOK")->click();
            else if (way == "Cancel")
                child<QPushButton>(dialog, "pushButtonCancel")->click();
            else if (way == "Escape")
                QTest::keyClick(&dialog, Qt::Key_Escape);
            else if (way == "close corner")
                child<QToolButton>(dialog, "closeButton")->click();
            else
                dialog.close();
        });
        const int result = dialog.exec();
        QVERIFY(wasPlaying);
        QCOMPARE(result, way == "OK" ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QVERIFY(!dialog.previewEngine().hasActivePlayer());
        QTRY_COMPARE_WITH_TIMEOUT(threadCount(), threadsBefore, deadlineMs);
    }
};

QTEST_MAIN(EditorNextPlayerTest)
#include "test_editor_nextplayer.moc"
