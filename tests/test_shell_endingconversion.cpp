// However the program ends during a conversion, the output folder keeps only
// what the user had there: a confirmed close, SIGTERM and SIGHUP end the
// encoder, remove its partial file, empty tmp/ and exit 0; after a kill the
// next start removes the partial file the killed run recorded. The test runs
// this very executable again as the program (ENDING_ROLE).
#include "jobs/batchscheduler.h"
#include "blockedrecordfolders.h"
#include "jobcore/argumentsbuilder.h"
#include "jobcore/fileprober.h"
#include "jobcore/partialoutputrecord.h"
#include "jobs/jobitem.h"
#include "modaldialogs.h"
#include "processstate.h"
#include "slowconversion.h"
#include "shell/mainwindow.h"
#include "shell/terminationsignals.h"
#include "testmedia.h"
#include "deadline.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QTest>
#include <csignal>
#include <cstdio>

namespace {
const char roleVariable[] = "ENDING_ROLE";
const char clipVariable[] = "ENDING_CLIP";
const char outputVariable[] = "ENDING_OUTPUT";

QStringList partialFilesIn(const QString &folder)
{
    return QDir(folder).entryList({".*.converting-*"}, QDir::Files | QDir::Hidden);
}

// Everything in the folder, hidden files included.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The program as main() sets it up, converting the clip into the output folder.
// Says "running <encoder id>" once the encoder writes its output (whatever
// its name: a file new in the output folder); the
// "close" role then closes the window and says yes to stopping the conversion,
// the "stop" role clicks Stop.
int runProgram(int argc, char **argv, const QByteArray &role)
{
    QApplication application(argc, argv);
    const QString outputFolder = qEnvironmentVariable(outputVariable);
    MainWindow window;
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::received, &window, &MainWindow::closeConfirmed);
    window.show();

    ProbeStrings info;
    info.outputFormat = "MP4";
    FileProber().probeFile(qEnvironmentVariable(clipVariable), outputFolder, info);
    QTreeWidgetItem *job = appendJobItem(window.findChild<QTreeWidget *>("treeWidget"), info, slowChoice());
    storeJobArguments(job, info, slowChoice());
    auto *scheduler = window.findChild<BatchScheduler *>();
    const qsizetype entriesBefore = entriesOf(outputFolder).size();
    if (!scheduler->start())
        return 2;

    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (entriesOf(outputFolder).size() <= entriesBefore || !isProcessAlive(scheduler->encoderPid()))
            return;
        poll.stop();
        std::printf("running %lld\n", scheduler->encoderPid());
        std::fflush(stdout);
        if (role == "stop")
            window.findChild<QPushButton *>("StopConvertePushButton")->click();
        if (role != "close")
            return;
        answerNextModal<QMessageBox>([](QMessageBox &box) { box.button(QMessageBox::Yes)->click(); });
        window.findChild<QToolButton *>("closeAll")->click();
    });
    poll.start(20);
    return application.exec();
}
} // namespace

class EndingConversionTest : public QObject {
    Q_OBJECT

    QTemporaryDir media;
    QString longClip;

    // Starts this executable as the program in 'role', converting the long
    // clip into 'outputFolder'; 'encoder' is the encoder's id once it writes.
    void startConverting(QProcess &program, const QString &role, const QString &outputFolder, qint64 &encoder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(roleVariable, role);
        environment.insert(clipVariable, longClip);
        environment.insert(outputVariable, outputFolder);
        program.setProcessEnvironment(environment);
        program.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(program.waitForStarted(deadlineMs));
        QTRY_VERIFY_WITH_TIMEOUT(program.canReadLine() || program.state() == QProcess::NotRunning, deadlineMs);
        const QList<QByteArray> said = program.readLine().trimmed().split(' ');
        QCOMPARE(said.first(), QByteArray("running"));
        encoder = said.last().toLongLong();
    }

private slots:
    void initTestCase()
    {
        longClip = makeLongClip(media.path());
        QVERIFY(!longClip.isEmpty());
    }

    void nothingLeftHoweverTheProgramEnds_data()
    {
        QTest::addColumn<QString>("role");
        QTest::addColumn<int>("signalNumber");
        QTest::newRow("confirmed close") << "close" << 0;
        QTest::newRow("SIGTERM") << "signal" << SIGTERM;
        QTest::newRow("SIGHUP") << "signal" << SIGHUP;
        QTest::newRow("SIGKILL, then the next start") << "signal" << SIGKILL;
    }
    void nothingLeftHoweverTheProgramEnds()
    {
        QFETCH(QString, role);
        QFETCH(int, signalNumber);
        ScratchProgramFolder programFolder;
        QTemporaryDir outputs;
        // The job's own output name is taken: it writes beside this file.
        QFile earlier(outputs.filePath("long.mp4"));
        QVERIFY(earlier.open(QIODevice::WriteOnly) && earlier.write("earlier bytes") == 13);
        earlier.close();

        QProcess program;
        qint64 encoder = 0;
        startConverting(program, role, outputs.path(), encoder);
        QVERIFY(encoder > 0);

        if (signalNumber != 0)
            QCOMPARE(::kill(pid_t(program.processId()), signalNumber), 0);
        // The closing program may be gone already: wait on its state, not for a finish still to come.
        QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, deadlineMs);
        QTRY_VERIFY_WITH_TIMEOUT(!isProcessAlive(encoder), deadlineMs);
        if (signalNumber == SIGKILL) {
            QCOMPARE(program.exitStatus(), QProcess::CrashExit);
            QCOMPARE(partialFilesIn(outputs.path()).size(), 1);
            removeAbandonedPartialOutputs(partialOutputRecordFolders().first());
        } else {
            QCOMPARE(program.exitStatus(), QProcess::NormalExit);
            QCOMPARE(program.exitCode(), 0);
            QVERIFY(QDir(programFolder.filePath("tmp")).isEmpty());
        }

        QCOMPARE(entriesOf(outputs.path()), QStringList{"long.mp4"});
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier bytes"));
        QCOMPARE(QDir(partialOutputRecordFolders().first()).entryList(QDir::Files), QStringList());
    }

    // Where none of the record folders can be written, the job still writes
    // under its hidden name: Stop and a failure remove that file, a killed run
    // leaves it hidden, and nothing is ever left under the final name.
    void nothingUnderTheFinalNameWithoutRecords_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("Stop") << "stop";
        QTest::newRow("a failure") << "failure";
        QTest::newRow("SIGKILL, then the next start") << "kill";
    }
    void nothingUnderTheFinalNameWithoutRecords()
    {
        QFETCH(QString, end);
        ScratchProgramFolder programFolder;
        QTemporaryDir outputs;
        // The program started here and the next start this test stands in for both see them.
        const BlockedRecordFolders blocked(programFolder.path());
        QVERIFY(blocked.isValid());
        const QStringList recordFolders = partialOutputRecordFolders(programFolder.path());

        QProcess program;
        qint64 encoder = 0;
        startConverting(program, end == "stop" ? "stop" : "signal", outputs.path(), encoder);
        QVERIFY(encoder > 0);

        if (end == "kill") {
            QCOMPARE(::kill(pid_t(program.processId()), SIGKILL), 0);
            QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, deadlineMs);
            QTRY_VERIFY_WITH_TIMEOUT(!isProcessAlive(encoder), deadlineMs);
            for (const QString &folder : recordFolders)
                removeAbandonedPartialOutputs(folder);
        } else {
            if (end == "failure")
                QCOMPARE(::kill(pid_t(encoder), SIGKILL), 0);
            QTRY_VERIFY_WITH_TIMEOUT(!isProcessAlive(encoder) && partialFilesIn(outputs.path()).isEmpty(), deadlineMs);
            QCOMPARE(::kill(pid_t(program.processId()), SIGTERM), 0);
            QTRY_COMPARE_WITH_TIMEOUT(program.state(), QProcess::NotRunning, deadlineMs);
            QCOMPARE(program.exitCode(), 0);
        }
        QCOMPARE(QDir(outputs.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(partialFilesIn(outputs.path()).size(), end == "kill" ? 1 : 0);
    }
};

int main(int argc, char **argv)
{
    const QByteArray role = qgetenv(roleVariable);
    if (!role.isEmpty())
        return runProgram(argc, argv, role);
    QCoreApplication application(argc, argv);
    EndingConversionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_shell_endingconversion.moc"
