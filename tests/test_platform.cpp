// Pause, continue and stop of a real conversion by its process group, the
// shutdown command and the updater stand-in.
#include "platform/desktop.h"
#include "platform/processcontrol.h"
#include "settings/settings.h"
#include "processstate.h"
#include "testmedia.h"
#include "deadline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

// Polls every 20 ms until the process shows state, giving up at deadlineMs. The final reading
// decides, so a state reached just at the deadline still counts. Letters are /proc states ('T'
// stopped), and the tests read '?' as the process being gone.
bool becomes(qint64 pid, char state)
{
    QElapsedTimer clock;
    clock.start();
    while (processState(pid) != state && clock.elapsed() < deadlineMs)
        QTest::qWait(20);
    return processState(pid) == state;
}

bool waitForOutput(QProcess &process, const QString &marker)
{
    QByteArray seen;
    QElapsedTimer clock;
    clock.start();
    // Standard error is gathered across reads in 200 ms slices, so a marker split between two
    // reads is still found; standard output is never read.
    while (!seen.contains(marker.toLatin1()) && clock.elapsed() < deadlineMs) {
        process.waitForReadyRead(200);
        seen += process.readAllStandardError();
    }
    return seen.contains(marker.toLatin1());
}

bool filesAppear(const QStringList &names)
{
    QElapsedTimer clock;
    clock.start();
    // Relative names are checked against the test's working folder.
    const auto allThere = [&] {
        return std::all_of(names.begin(), names.end(), [](const QString &name) { return QFileInfo::exists(name); });
    };
    while (!allThere() && clock.elapsed() < deadlineMs)
        QTest::qWait(20);
    return allThere();
}

} // namespace

const char *const bindingParentVariable = "PLATFORM_TEST_BINDING_PARENT";

class PlatformTest : public QObject {
    Q_OBJECT
private slots:
    void processIdsThatAreNotAChildsAreRefused_data()
    {
        QTest::addColumn<qint64>("pid");
        // As process ids, these reach more than one child: 0 is the caller's group, -1 every
        // process it may signal, and a negative value the group of its magnitude. All three calls
        // must refuse them.
        QTest::newRow("own process group") << qint64(0);
        QTest::newRow("every process") << qint64(-1);
        QTest::newRow("a process group") << qint64(-12345);
    }
    void processIdsThatAreNotAChildsAreRefused()
    {
        QFETCH(qint64, pid);
        QVERIFY(!platform::suspendProcessGroup(pid));
        QVERIFY(!platform::resumeProcessGroup(pid));
        QVERIFY(!platform::endProcessGroup(pid));
    }

    // A child that leads no group of its own is not reached, nor the converter's own group through it.
    void aChildInTheConvertersGroupIsNotReached()
    {
        QProcess child;
        // Started without endWithParentAsGroup, sleep stays in the test's own group, so signalling
        // that group would stop the test too; both states are checked as not stopped.
        child.start("sleep", {"30"});
        QVERIFY(child.waitForStarted());
        QVERIFY(!platform::suspendProcessGroup(child.processId()));
        QVERIFY(processState(child.processId()) != 'T');
        QVERIFY(processState(getpid()) != 'T');
        child.kill();
        child.waitForFinished(deadlineMs);
    }

    // The encoder runs ffmpeg as its own child, in its group: pause holds
    // both, continue lets both go on, stop ends both.
    void pauseContinueAndStopARealConversion()
    {
        ScratchProgramFolder folder;
        QProcess encoder;
        platform::endWithParentAsGroup(encoder);
        // -re reads the input at its own rate, so the conversion lasts long enough to pause;
        // "time=" is ffmpeg's progress line on standard error.
        encoder.start(QDir(builtProgramFolder()).filePath("mrqenc"),
                      {"-re", "-i", mediaPath("h264_aac.mp4"), "-y", "-vcodec", "libx264", "-fpre",
                       "x264/libx264-superfast.ffpreset", "-acodec", "libfaac", folder.filePath("slow.mp4")});
        QVERIFY(encoder.waitForStarted());
        const qint64 pid = encoder.processId();
        QVERIFY(waitForOutput(encoder, "time="));
        // There are two members: the encoder and the ffmpeg it started, the last one as its /proc
        // exe link shows.
        const QList<qint64> group = processGroupMembers(pid);
        QCOMPARE(group.size(), 2);
        QCOMPARE(QFileInfo(QString("/proc/%1/exe").arg(group.last())).symLinkTarget(), QString("/usr/bin/ffmpeg"));
        const auto allBecome = [&](char state) {
            return std::all_of(group.begin(), group.end(), [&](qint64 member) { return becomes(member, state); });
        };

        QVERIFY(platform::suspendProcessGroup(pid));
        QVERIFY(allBecome('T'));
        // After the stop, leftover output is drained; 700 ms with no new output shows the
        // conversion is held.
        QTest::qWait(100);
        encoder.readAllStandardError();
        QVERIFY(!encoder.waitForReadyRead(700));

        QVERIFY(platform::resumeProcessGroup(pid));
        QVERIFY(waitForOutput(encoder, "time="));
        for (const qint64 member : group)
            QVERIFY(processState(member) != 'T');

        // The group is ended while paused, so ending must not depend on it running. Ending by
        // signal gives CrashExit, and every member must be gone.
        QVERIFY(platform::suspendProcessGroup(pid));
        QVERIFY(allBecome('T'));
        QVERIFY(platform::endProcessGroup(pid));
        QVERIFY(encoder.waitForFinished(deadlineMs));
        QCOMPARE(encoder.exitStatus(), QProcess::CrashExit);
        QVERIFY(allBecome('?'));
    }

    // A helper copy of this test starts a long child bound to it, prints the
    // child's id and waits; when the helper is killed, the child must end too.
    void childEndsWhenTheConverterIsKilled()
    {
        QProcess parent;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(bindingParentVariable, "1");
        parent.setProcessEnvironment(environment);
        // The same test binary runs again; main sees bindingParentVariable and takes the helper
        // role instead of running the tests.
        parent.start(QCoreApplication::applicationFilePath());
        QVERIFY(parent.waitForReadyRead(10000));
        // The helper's first line is its child's pid. kill sends SIGKILL, so only the binding set
        // by endWithParent can end the sleep, which is checked until deadlineMs.
        const qint64 child = parent.readLine().trimmed().toLongLong();
        QVERIFY(child > 0);
        QVERIFY(processState(child) != '?');
        QVERIFY(parent.state() == QProcess::Running);
        parent.kill();
        QVERIFY(parent.waitForFinished(deadlineMs));
        QTRY_COMPARE_WITH_TIMEOUT(processState(child), '?', deadlineMs);
    }

    void shutdownCommandDefaultsToPowerOff()
    {
        ScratchProgramFolder folder;
        QCOMPARE(platform::shutdownCommand(), QString("systemctl poweroff"));
    }

    void shutdownCommandRunsWithoutAShell()
    {
        ScratchProgramFolder folder;
        // The command is split into words with quotes honoured but is not run by a shell: touch
        // gets "first file", "second;touch" and "third", so ';' starts no second command.
        SettingsFile().setValue(SettingsKey::ShutdownCommand, "touch \"first file\" second;touch third");
        QVERIFY(platform::shutDownComputer().succeeded());
        // touch makes the files relative to the working folder, and it may still be running, so
        // the files are waited for.
        QVERIFY(filesAppear({"first file", "second;touch", "third"}));
    }

    void emptyShutdownCommandStartsNothing()
    {
        ScratchProgramFolder folder;
        // A command of blanks only counts as none.
        SettingsFile().setValue(SettingsKey::ShutdownCommand, "  ");
        QCOMPARE(platform::shutDownComputer().outcome, platform::ShutdownResult::Outcome::NoCommand);
    }

    void updaterStandInTakesItsEightArguments_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("the eight") << QStringList{"-p1", "https://example.invalid/update/ts-converter.php", "-p2",
                                                  "https://example.invalid/download/Velt-TS-Converter.exe", "-p3",
                                                  "/tmp/veltTmp/", "-v", "3.1.1.108"}
                                   << 0;
        QTest::newRow("too few") << QStringList{"-p1", "a", "-p2", "b"} << 2;
        QTest::newRow("out of order") << QStringList{"-p2", "a", "-p1", "b", "-p3", "c", "-v", "d"} << 2;
    }
    void updaterStandInTakesItsEightArguments()
    {
        QFETCH(QStringList, arguments);
        QProcess updater;
        updater.start(QDir(builtProgramFolder()).filePath("novup"), arguments);
        QVERIFY(updater.waitForFinished(deadlineMs));
        // NormalExit rules out a crash, so the exit code is the program's own verdict on its
        // arguments.
        QCOMPARE(updater.exitStatus(), QProcess::NormalExit);
        QTEST(updater.exitCode(), "exitCode");
    }
};

// The helper role of childEndsWhenTheConverterIsKilled.
int runBindingParent(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    QProcess child;
    // The binding is set before start. The pid is printed and flushed at once because stdout to a
    // pipe is buffered and the test waits for that line; exec then keeps the helper alive until it
    // is killed.
    platform::endWithParent(child);
    child.start("sleep", {"60"});
    if (!child.waitForStarted())
        return 1;
    std::printf("%lld\n", static_cast<long long>(child.processId()));
    std::fflush(stdout);
    return application.exec();
}

int main(int argc, char **argv)
{
    // This is checked before any QCoreApplication is made, so the helper never builds the test
    // object.
    if (qEnvironmentVariableIsSet(bindingParentVariable))
        return runBindingParent(argc, argv);
    QCoreApplication application(argc, argv);
    PlatformTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "test_platform.moc"
