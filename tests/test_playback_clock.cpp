// The playback's timing rules: when a picture is due, when a late one is
// dropped, how resuming moves the clocks, and which clock tells the time.
#include "playback/playerclock.h"

#include <QTest>

Q_DECLARE_METATYPE(PictureSuccessor)

class PlayerClockTest : public QObject {
    Q_OBJECT
private slots:
    void pictureTargetTime_data()
    {
        QTest::addColumn<double>("lastFramePts");
        QTest::addColumn<double>("lastFrameDelay");
        QTest::addColumn<double>("pts");
        QTest::addColumn<bool>("soundIsMaster");
        QTest::addColumn<double>("videoAheadOfSound");
        QTest::addColumn<double>("delay");
        QTest::addColumn<double>("believedDelay");

        // The first picture after a flush is due at the flush's time.
        QTest::newRow("first after a flush") << 9.2e18 << 0.0 << 1.0 << false << 0.0 << 0.0 << 0.0;
        QTest::newRow("next picture") << 1.0 << 0.04 << 1.04 << false << 0.0 << 0.04 << 0.04;
        QTest::newRow("new distance is believed") << 1.0 << 0.04 << 1.05 << false << 0.0 << 0.05 << 0.05;
        QTest::newRow("a 10 s jump keeps the distance") << 1.0 << 0.04 << 11.0 << false << 0.0 << 0.04 << 0.04;
        QTest::newRow("stamp going back keeps the distance") << 1.0 << 0.04 << 0.5 << false << 0.0 << 0.04 << 0.04;
        QTest::newRow("0.5 s behind the sound: at once") << 1.0 << 0.04 << 1.04 << true << -0.5 << 0.0 << 0.04;
        QTest::newRow("0.5 s ahead of the sound: twice") << 1.0 << 0.04 << 1.04 << true << 0.5 << 0.08 << 0.04;
        QTest::newRow("12 s behind: no correction") << 1.0 << 0.04 << 1.04 << true << -12.0 << 0.04 << 0.04;
        QTest::newRow("within the threshold") << 1.0 << 0.04 << 1.04 << true << -0.03 << 0.04 << 0.04;
        QTest::newRow("no sound: no correction") << 1.0 << 0.04 << 1.04 << false << -0.5 << 0.04 << 0.04;
    }
    void pictureTargetTime()
    {
        QFETCH(double, lastFramePts);
        QFETCH(double, lastFrameDelay);
        QFETCH(double, pts);
        QFETCH(bool, soundIsMaster);
        QFETCH(double, videoAheadOfSound);
        QFETCH(double, delay);
        QFETCH(double, believedDelay);
        FrameSchedule schedule{100.0, lastFramePts, lastFrameDelay};
        const double target = ::pictureTargetTime(schedule, pts, soundIsMaster, 50.0 + videoAheadOfSound, 50.0, 100.0);
        QCOMPARE(target, 100.0 + delay);
        QCOMPARE(schedule.frameTimer, target);
        QCOMPARE(schedule.lastFramePts, pts);
        QCOMPARE(schedule.lastFrameDelay, believedDelay);
    }

    void aScheduleLeftBehindRestartsFromNow()
    {
        FrameSchedule schedule{100.0, 1.0, 0.04};
        QCOMPARE(::pictureTargetTime(schedule, 1.04, true, 49.0, 50.0, 102.0), 102.0);
        QCOMPARE(::pictureTargetTime(schedule, 1.08, false, 0.0, 0.0, 102.0), 102.04);
    }

    // The decoding, 0.7 s behind the sound after a long seek, drops the
    // pictures from 1.04 s to 1.72 s as they come: the next one is due at
    // once, not after the time of those dropped. It comes 0.76 s after the
    // picture queued last, but no more than a picture after the last dropped.
    void picturesDroppedAsLateTakeNoTimeOnTheSchedule()
    {
        FrameSchedule schedule{100.0, 1.0, 0.04};
        for (int picture = 26; picture <= 43; ++picture)
            QVERIFY(dropsDecodedPicture(schedule, picture * 0.04, 0.7, 0.05));
        QCOMPARE(::pictureTargetTime(schedule, 1.76, true, 50.0 - 0.7, 50.0, 100.0), 100.0);
    }

    void judgeDuePicture_data()
    {
        QTest::addColumn<double>("lateBy");
        QTest::addColumn<double>("behindSound");
        QTest::addColumn<int>("queued");
        QTest::addColumn<PictureSuccessor>("successor");
        QTest::addColumn<bool>("late");
        QTest::addColumn<bool>("drop");
        QTest::addColumn<bool>("hold");
        const PictureSuccessor goesOn = PictureSuccessor::MayFollow;
        const PictureSuccessor last = PictureSuccessor::None;
        const double inStep = -0.01;
        QTest::newRow("on time") << -0.01 << inStep << 2 << goesOn << false << false << false;
        QTest::newRow("a moment late, another queued: shown") << 0.005 << inStep << 2 << goesOn << true << false << false;
        QTest::newRow("late, another queued") << 0.02 << inStep << 2 << goesOn << true << true << false;
        QTest::newRow("late alone") << 0.3 << inStep << 1 << goesOn << true << false << false;
        QTest::newRow("over 0.5 s late alone: held for the next") << 0.6 << inStep << 1 << goesOn << true << false << true;
        QTest::newRow("over 0.5 s late, the stream's last: shown") << 0.6 << inStep << 1 << last << true << false << false;
        // The schedule restarts from now after a stall: the sound says the picture is late.
        QTest::newRow("due, slightly behind the sound: shown") << 0.0 << 0.05 << 2 << goesOn << false << false << false;
        QTest::newRow("due, passed by the sound: dropped") << 0.0 << 0.15 << 2 << goesOn << false << true << false;
        // A lone picture is nearer its sound than the older one on show.
        QTest::newRow("passed by the sound alone: shown") << 0.0 << 0.15 << 1 << goesOn << false << false << false;
        QTest::newRow("far behind the sound alone: shown") << 0.0 << 0.8 << 1 << goesOn << false << false << false;
        QTest::newRow("passed by the sound, the stream's last: shown") << 0.0 << 0.8 << 1 << last << false << false
                                                                       << false;
    }
    void judgeDuePicture()
    {
        QFETCH(double, lateBy);
        QFETCH(double, behindSound);
        QFETCH(int, queued);
        QFETCH(PictureSuccessor, successor);
        QFETCH(bool, late);
        QFETCH(bool, drop);
        QFETCH(bool, hold);
        const LateVerdict verdict = ::judgeDuePicture(10.0 + lateBy, 10.0, behindSound, queued, successor);
        QCOMPARE(verdict.late, late);
        QCOMPARE(verdict.drop, drop);
        QCOMPARE(verdict.hold, hold);
    }

    // Late pictures are dropped one by one before they are converted, but
    // never for longer than the longest hold in a row. The picture after the
    // one queued last at 1.0 s, at 1.04 s: dropped, it is left out of the
    // schedule (the next is due as though it came after it); queued, it is
    // not.
    void decodingDropsLatePicturesForAWhile_data()
    {
        QTest::addColumn<double>("lateness");
        QTest::addColumn<double>("sinceQueued");
        QTest::addColumn<bool>("drop");
        QTest::newRow("ahead of the sound") << -0.02 << 0.0 << false;
        QTest::newRow("at the sound") << 0.0 << 0.0 << false;
        QTest::newRow("behind") << 0.1 << 0.05 << true;
        QTest::newRow("far behind") << 3.0 << 0.05 << true;
        QTest::newRow("behind, the last queued a while ago") << 0.1 << longestHold - 0.01 << true;
        QTest::newRow("behind, nothing queued for the longest hold") << 0.1 << longestHold << false;
        QTest::newRow("far behind, nothing queued for long") << 3.0 << 1.0 << false;
    }
    void decodingDropsLatePicturesForAWhile()
    {
        QFETCH(double, lateness);
        QFETCH(double, sinceQueued);
        QFETCH(bool, drop);
        FrameSchedule schedule{100.0, 1.0, 0.04};
        QCOMPARE(dropsDecodedPicture(schedule, 1.04, lateness, sinceQueued), drop);
        QCOMPARE(schedule.lastFramePts, drop ? 1.04 : 1.0);
    }

    // With a factor of 3, two pictures of three are skipped, until none has
    // been queued for the longest hold.
    void frameSkippingKeepsAHoldShort_data()
    {
        QTest::addColumn<double>("counter");
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("sinceQueued");
        QTest::addColumn<bool>("skipped");
        QTest::addColumn<double>("counterAfter");
        QTest::newRow("no skipping") << 0.0 << 1.0 << 0.0 << false << 0.0;
        QTest::newRow("floor below one") << 0.0 << 0.95 << 0.0 << false << 0.0;
        QTest::newRow("below the factor: skipped") << 0.0 << 3.0 << 0.0 << true << 1.0;
        QTest::newRow("reaches the factor: queued") << 2.0 << 3.0 << 0.0 << false << 0.0;
        QTest::newRow("below the factor, a hold long: queued") << 0.0 << 3.0 << longestHold << false << 0.0;
    }
    void frameSkippingKeepsAHoldShort()
    {
        QFETCH(double, counter);
        QFETCH(double, factor);
        QFETCH(double, sinceQueued);
        QFETCH(bool, skipped);
        QFETCH(double, counterAfter);
        QCOMPARE(frameSkipped(counter, factor, sinceQueued), skipped);
        QCOMPARE(counter, counterAfter);
    }

    // A display late for long makes the factor grow to the pictures of a
    // longest hold at most, not beyond any bound.
    void aLateDisplayGrowsTheSkipFactorToAHold_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<double>("frameDuration");
        QTest::addColumn<double>("grown");
        QTest::newRow("grows by 5 %") << 2.0 << 0.02 << 2.1;
        QTest::newRow("30 a second: 6 at most") << 6.0 << 1 / 30.0 << longestHold * 30;
        QTest::newRow("rate not known: 25 a second") << 100.0 << 0.0 << longestHold * 25;
        QTest::newRow("a picture a second: no skipping") << 1.0 << 1.0 << 1.0;
    }
    void aLateDisplayGrowsTheSkipFactorToAHold()
    {
        QFETCH(double, factor);
        QFETCH(double, frameDuration);
        QFETCH(double, grown);
        QCOMPARE(lateDisplaySkipFactor(factor, frameDuration), grown);
    }

    // The pictures at 10 s, the sound as given.
    void picturesTellTheirTimeWhereTheSoundRunsFarAhead_data()
    {
        QTest::addColumn<double>("soundClock");
        QTest::addColumn<bool>("soundIsMaster");
        QTest::addColumn<bool>("mainWindow");
        QTest::addColumn<double>("told");
        QTest::newRow("in step with the sound") << 10.02 << true << true << 10.02;
        QTest::newRow("the sound a second ahead") << 11.0 << true << true << 11.0;
        QTest::newRow("the sound further ahead") << 11.5 << true << true << 10.0;
        QTest::newRow("the sound further ahead, edit dialog") << 11.5 << true << false << 11.5;
        // A seek's sound may play out before its picture is decoded: where it
        // stopped tells nothing of the pictures.
        QTest::newRow("the sound played out further ahead") << 12.0 << false << true << 10.0;
        QTest::newRow("the sound played out, edit dialog") << 12.0 << false << false << 10.0;
    }
    void picturesTellTheirTimeWhereTheSoundRunsFarAhead()
    {
        QFETCH(double, soundClock);
        QFETCH(bool, soundIsMaster);
        QFETCH(bool, mainWindow);
        QFETCH(double, told);
        QCOMPARE(picturesToldTime(10.0, soundClock, soundIsMaster, mainWindow), told);
    }

    // Paused at wall time 100 on a picture of stamp 5 shown at 99; resumed at 102.
    void resumeMovesTheScheduleByThePause_data()
    {
        QTest::addColumn<bool>("demuxerCannotPause");
        QTest::addColumn<double>("displayedPts");
        QTest::newRow("file: the demuxer cannot pause") << true << 5.0;
        QTest::newRow("the demuxer paused too") << false << 8.0;
    }
    void resumeMovesTheScheduleByThePause()
    {
        QFETCH(bool, demuxerCannotPause);
        QFETCH(double, displayedPts);
        const PauseClocks paused{99.04, 5.0, 5.0 - 99.0, 99.0};
        const PauseClocks resumed = resumedClocks(paused, 102.0, demuxerCannotPause);
        QCOMPARE(resumed.frameTimer, 99.04 + 3.0);
        QCOMPARE(resumed.displayedPts, displayedPts);
        QCOMPARE(resumed.displayedPtsDrift, displayedPts - 102.0);
        QCOMPARE(resumed.updatedAt, 102.0);
    }

    // Paused before any picture was shown: the schedule, started at 10000 s of
    // wall time (after a seek), moves by the pause alone, not by the clock's
    // stamps (which stand at zero).
    void resumeBeforeTheFirstPictureMovesTheScheduleByThePause()
    {
        const PauseClocks paused{10000.0, 0.0, 0.0, 10000.0};
        const PauseClocks resumed = resumedClocks(paused, 10002.0, false);
        QCOMPARE(resumed.frameTimer, 10002.0);
    }

    // The device took the sound from 4.00 s to 4.02 s at 1 s (in µs) of wall time.
    void soundHeardRunsOnFromTheHandover_data()
    {
        QTest::addColumn<int64_t>("now");
        QTest::addColumn<bool>("paused");
        QTest::addColumn<double>("heard");
        QTest::newRow("at the call: its first sample") << int64_t(1000000) << false << 4.0;
        QTest::newRow("15 ms later") << int64_t(1015000) << false << 4.015;
        QTest::newRow("no further than what was taken") << int64_t(1100000) << false << 4.02;
        QTest::newRow("a clock read before the call's time") << int64_t(999000) << false << 4.0;
        QTest::newRow("paused: the end of what was taken") << int64_t(1005000) << true << 4.02;
    }
    void soundHeardRunsOnFromTheHandover()
    {
        QFETCH(int64_t, now);
        QFETCH(bool, paused);
        QFETCH(double, heard);
        QCOMPARE(soundHeardAt(SoundHandover{4.0, 4.02, 1000000}, now, paused), heard);
    }
};

QTEST_APPLESS_MAIN(PlayerClockTest)
#include "test_playback_clock.moc"
