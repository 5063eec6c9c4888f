// The encoder process: started by path in the program folder, its standard error
// handed on, its end reported, and pause, continue and stop acting on its own id.
#include "jobcore/encoderprocess.h"

#include "processstate.h"
#include "deadline.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class EncoderProcessTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qRegisterMetaType<EncoderEnd>();
    }

    void startsTheEncoderOfTheProgramFolder()
    {
        QTemporaryDir folder;
        EncoderProcess encoder;
        encoder.setProgramFolder(folder.path());
        QCOMPARE(encoder.program(), folder.filePath("mrqenc"));
        QSignalSpy ended(&encoder, &EncoderProcess::finished);
        encoder.start({"-i", "in.mp4"});
        QVERIFY(ended.wait(deadlineMs) || ended.size() == 1);
        QCOMPARE(ended.at(0).at(0).value<EncoderEnd>(), EncoderEnd::FailedToStart);
        QVERIFY(!encoder.isRunning());
    }

    void forwardsStandardErrorAndExitCode()
    {
        QTemporaryDir folder;
        EncoderProcess encoder;
        encoder.setProgramFolder(folder.path());
        encoder.setProgram("/bin/sh");
        QSignalSpy output(&encoder, &EncoderProcess::outputReceived);
        QSignalSpy ended(&encoder, &EncoderProcess::finished);
        QVERIFY(encoder.start({"-c", "echo dropped; pwd >&2; exit 3"}));
        QVERIFY(ended.wait(deadlineMs));
        QByteArray text;
        for (const QList<QVariant> &chunk : output)
            text += chunk.at(0).toByteArray();
        QCOMPARE(text.trimmed(), QDir(folder.path()).canonicalPath().toUtf8());
        QCOMPARE(ended.at(0).at(0).value<EncoderEnd>(), EncoderEnd::Exited);
        QCOMPARE(ended.at(0).at(1).toInt(), 3);
    }

    void pauseContinueAndStopActOnItsProcess()
    {
        EncoderProcess encoder;
        encoder.setProgram("/bin/sleep");
        QSignalSpy ended(&encoder, &EncoderProcess::finished);
        QVERIFY(encoder.start({"30"}));
        QTRY_VERIFY_WITH_TIMEOUT(encoder.pid() > 0, deadlineMs);
        const qint64 pid = encoder.pid();

        QVERIFY(encoder.suspend());
        QTRY_COMPARE_WITH_TIMEOUT(processState(pid), 'T', deadlineMs);
        QVERIFY(encoder.resume());
        QTRY_VERIFY_WITH_TIMEOUT(processState(pid) != 'T', deadlineMs);

        QVERIFY(encoder.suspend());
        QTRY_COMPARE_WITH_TIMEOUT(processState(pid), 'T', deadlineMs);
        encoder.stop(); // also ends a suspended process
        QCOMPARE(ended.size(), 1);
        QCOMPARE(ended.at(0).at(0).value<EncoderEnd>(), EncoderEnd::Crashed);
        QVERIFY(!encoder.isRunning());
        QVERIFY(!QFile::exists(QString("/proc/%1").arg(pid)));
        QVERIFY(!encoder.suspend());
    }
};

QTEST_GUILESS_MAIN(EncoderProcessTest)
#include "test_jobcore_encoderprocess.moc"
