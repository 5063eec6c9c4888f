// The seek of a playback through its phases: which decoding it gives up, when
// it counts as performed, and which seek a phase reached belongs to.
#include "playback/seekstate.h"

#include <QTest>

class SeekStateTest : public QObject {
    Q_OBJECT
private slots:
    // The decoding of the seek performed last goes on until a newer one is
    // asked for: from the request on, before the reading thread performs it,
    // what it decodes on to is given up, and after it as well.
    void aNewerSeekReplacesTheDecodingFromItsRequestOn()
    {
        SeekState seek;
        const int decoding = seek.serial();
        QVERIFY(!seek.replaces(decoding));
        seek.request(50000000);
        QVERIFY(seek.pending());
        QVERIFY(seek.replaces(decoding));
        QCOMPARE(seek.take(), std::optional<int64_t>(50000000));
        const int newer = seek.raiseSerial();
        seek.finishPerforming();
        QVERIFY(seek.replaces(decoding));
        QVERIFY(!seek.replaces(newer));
    }

    // A seek asked for while the reading thread performs the one before keeps
    // the seek unperformed, and the picture shown of the one performed is not
    // its picture.
    void aSeekAskedForWhileOneIsPerformedWaitsForItsOwnTurn()
    {
        SeekState seek;
        seek.request(10000000);
        QVERIFY(!seek.reached(SeekPhase::Performed));
        seek.take();
        const int first = seek.raiseSerial();
        seek.request(20000000);
        seek.finishPerforming();
        QVERIFY(!seek.reached(SeekPhase::Performed));
        QVERIFY(!seek.performedTarget());
        QVERIFY(seek.reach(SeekPhase::TargetShown, first));
        QVERIFY(!seek.reached(SeekPhase::TargetShown));

        QCOMPARE(seek.take(), std::optional<int64_t>(20000000));
        const int second = seek.raiseSerial();
        seek.finishPerforming();
        QCOMPARE(seek.performedTarget(), std::optional<int64_t>(20000000));
        QVERIFY(!seek.reached(SeekPhase::TargetShown));
        QVERIFY(seek.reach(SeekPhase::TargetShown, second));
        QVERIFY(!seek.reach(SeekPhase::TargetShown, second));
        QVERIFY(seek.reached(SeekPhase::TargetShown));
        QVERIFY(seek.reachedSince(SeekPhase::TargetShown, first));
    }

    // A phase a newer seek has come to stays with it: a thread still at an
    // older seek (a sound or a picture of it, late) does not move it back.
    void aPhaseStaysWithTheNewerSeekThatReachedIt()
    {
        SeekState seek;
        seek.request(10000000);
        seek.take();
        const int older = seek.raiseSerial();
        seek.finishPerforming();
        seek.request(20000000);
        seek.take();
        const int newer = seek.raiseSerial();
        seek.finishPerforming();
        QVERIFY(seek.reach(SeekPhase::SoundStarted, newer));
        QVERIFY(!seek.reach(SeekPhase::SoundStarted, older));
        QVERIFY(seek.reached(SeekPhase::SoundStarted));
        QVERIFY(seek.reachedBy(SeekPhase::SoundStarted, newer));
        QVERIFY(seek.reachedSince(SeekPhase::SoundStarted, newer));
    }

    // A seek whose input could not be sought (the serial was not raised for
    // it) leaves the playback with the seek performed before it: its target
    // and the phases that one reached.
    void aSeekThatCouldNotBePerformedLeavesTheOneBefore()
    {
        SeekState seek;
        seek.request(10000000);
        seek.take();
        const int performed = seek.raiseSerial();
        seek.finishPerforming();
        seek.reach(SeekPhase::TargetShown, performed);

        seek.request(50000000);
        QCOMPARE(seek.take(), std::optional<int64_t>(50000000));
        seek.finishPerforming();
        QVERIFY(!seek.pending());
        QCOMPARE(seek.serial(), performed);
        QCOMPARE(seek.performedTarget(), std::optional<int64_t>(10000000));
        QCOMPARE(seek.target(), int64_t(10000000));
        QVERIFY(seek.reached(SeekPhase::TargetShown));
        QVERIFY(!seek.replaces(performed));
    }
};

QTEST_APPLESS_MAIN(SeekStateTest)
#include "test_playback_seekstate.moc"
