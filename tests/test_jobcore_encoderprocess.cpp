// The encoder process: started by path in the program folder, its standard error
// handed on, its end reported, and pause, continue and stop acting on its own
// process group.
#include "jobcore/encoderprocess.h"

#include "processstate.h"
#include "deadline.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

class EncoderProcessTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Registering EncoderEnd lets QSignalSpy keep the first argument of finished in a
        // QVariant, so that value<EncoderEnd>() can read it back later.
        qRegisterMetaType<EncoderEnd>();
    }

    void startsTheEncoderOfTheProgramFolder()
    {
        QTemporaryDir folder;
        EncoderProcess encoder;
        encoder.setProgramFolder(folder.path());
        // Before any setProgram call, the program is the program folder joined with "mrqenc".
        QCOMPARE(encoder.program(), folder.filePath("mrqenc"));
        QSignalSpy ended(&encoder, &EncoderProcess::finished);
        // The temporary folder is empty, so there is no mrqenc to start, and finished must report
        // FailedToStart.
        encoder.start({"-i", "in.mp4"});
        // A failed start may emit finished before wait is even reached, so a spy that already
        // holds one signal also passes.
        QVERIFY(ended.wait(deadlineMs) || ended.size() == 1);
        QCOMPARE(ended.at(0).at(0).value<EncoderEnd>(), EncoderEnd::FailedToStart);
        QVERIFY(!encoder.isRunning());
    }

    void forwardsStandardErrorAndExitCode()
    {
        QTemporaryDir folder;
        EncoderProcess encoder;
        encoder.setProgramFolder(folder.path());
        // setProgram replaces the program but keeps the folder. The pwd check below shows that the
        // process runs in the program folder.
        encoder.setProgram("/bin/sh");
        QSignalSpy output(&encoder, &EncoderProcess::outputReceived);
        QSignalSpy ended(&encoder, &EncoderProcess::finished);
        // Only standard error is handed on: "echo dropped" writes to standard output and must not
        // appear in outputReceived.
        QVERIFY(encoder.start({"-c", "echo dropped; pwd >&2; exit 3"}));
        QVERIFY(ended.wait(deadlineMs));
        QByteArray text;
        // Standard error can arrive in several chunks, so all chunks are joined before comparing.
        // Trimming removes pwd's trailing newline.
        for (const QList<QVariant> &chunk : output)
            text += chunk.at(0).toByteArray();
        QCOMPARE(text.trimmed(), QDir(folder.path()).canonicalPath().toUtf8());
        QCOMPARE(ended.at(0).at(0).value<EncoderEnd>(), EncoderEnd::Exited);
        // The second argument of finished is the exit code, 3 here from "exit 3".
        QCOMPARE(ended.at(0).at(1).toInt(), 3);
    }

    // The encoder and what it runs in turn, as ffmpeg: pause holds them
    // all, continue lets them go on, stop ends them all.
    void pauseContinueAndStopActOnItsProcessGroup()
    {
        EncoderProcess encoder;
        encoder.setProgram("/bin/sh");
        QSignalSpy ended(&encoder, &EncoderProcess::finished);
        // The shell puts sleep in the background and waits for it, so the group holds two
        // processes: the shell and sleep.
        QVERIFY(encoder.start({"-c", "sleep 30 & wait"}));
        QTRY_VERIFY_WITH_TIMEOUT(encoder.pid() > 0, deadlineMs);
        const qint64 pid = encoder.pid();
        QList<qint64> group;
        // The group is read again until it lists both members, because sleep may not have started
        // yet.
        QTRY_COMPARE_WITH_TIMEOUT((group = processGroupMembers(pid)).size(), 2, deadlineMs);
        const auto allIn = [&](char state) {
            return std::all_of(group.begin(), group.end(), [&](qint64 member) { return processState(member) == state; });
        };

        QVERIFY(encoder.suspend());
        QTRY_VERIFY_WITH_TIMEOUT(allIn('T'), deadlineMs);
        QVERIFY(encoder.resume());
        // Resumed members are not checked for one fixed state: a waiting shell or sleep can show
        // any state except stopped ('T').
        QTRY_VERIFY_WITH_TIMEOUT(std::none_of(group.begin(), group.end(),
                                              [](qint64 member) { return processState(member) == 'T'; }),
                                 deadlineMs);

        QVERIFY(encoder.suspend());
        QTRY_VERIFY_WITH_TIMEOUT(allIn('T'), deadlineMs);
        encoder.stop(); // also ends a suspended group
        // The count is checked with no wait, so stop returns only after finished has been emitted.
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.at(0).at(0).value<EncoderEnd>(), EncoderEnd::Crashed);
        QVERIFY(!encoder.isRunning());
        QTRY_VERIFY_WITH_TIMEOUT(allIn('?'), deadlineMs);
        // With nothing running, suspend reports failure.
        QVERIFY(!encoder.suspend());
    }
};

QTEST_GUILESS_MAIN(EncoderProcessTest)
#include "test_jobcore_encoderprocess.moc"
