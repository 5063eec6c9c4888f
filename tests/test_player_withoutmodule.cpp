// A preview whose playback module cannot be loaded (this program's run path
// does not lead to it) says why, plays nothing and stays usable, whether the
// module was asked for ahead of the start or by the start itself.
#include "player/previewengine.h"
#include "testmedia.h"

#include <QSignalSpy>
#include <QTest>

class PlayerWithoutModuleTest : public QObject {
    Q_OBJECT
private slots:
    void aStartReportsTheLoadersReasonAndPlaysNothing_data()
    {
        QTest::addColumn<PreviewRole>("role");
        QTest::addColumn<bool>("prepared");
        QTest::newRow("main window") << PreviewRole::Main << false;
        QTest::newRow("edit dialog") << PreviewRole::Dialog << false;
        QTest::newRow("main window, prepared") << PreviewRole::Main << true;
        QTest::newRow("edit dialog, prepared") << PreviewRole::Dialog << true;
    }
    void aStartReportsTheLoadersReasonAndPlaysNothing()
    {
        QFETCH(PreviewRole, role);
        QFETCH(bool, prepared);
        PreviewEngine engine(role);
        if (prepared)
            engine.preparePlayback();
        QSignalSpy messages(&engine, &PreviewEngine::engineMessage);
        QSignalSpy ended(&engine, &PreviewEngine::playbackEnded);
        const QString clip = mediaPath("frame_numbers.mkv");
        QCOMPARE(role == PreviewRole::Main ? engine.startPreview(clip) : engine.startDialogPreview(clip), 0);

        QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 30000);
        QCOMPARE(messages.count(), 1);
        const QString message = messages.first().first().toString();
        QVERIFY2(message.contains("libveltplayback.so"), qPrintable(message));
        QVERIFY(!engine.hasActivePlayer());
        QVERIFY(!engine.isRunning());
        QCOMPARE(engine.togglePause(), 0);
        engine.requestSeek(1000000);
        QCOMPARE(engine.durationMicroseconds(), int64_t(0));
        QVERIFY(engine.fullSizePicture().isNull());
        QVERIFY(engine.host().previewImage.isNull());
    }
};

QTEST_MAIN(PlayerWithoutModuleTest)
#include "test_player_withoutmodule.moc"
