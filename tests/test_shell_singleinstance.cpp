// One instance per user: a second start hands its message to the first and ends;
// a lock that a killed instance, a damaged disk or another machine left does
// not keep later starts from running, and an instance that does not answer is said.
// The test runs this very executable again as the instances (SINGLE_INSTANCE_ROLE).
#include "shell/singleapplication.h"
#include "deadline.h"

#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTest>
#include <QUuid>
#include <cstdio>
#include <csignal>

namespace {
const char roleVariable[] = "SINGLE_INSTANCE_ROLE";
const char keyVariable[] = "SINGLE_INSTANCE_KEY";
const char answerVariable[] = "SINGLE_INSTANCE_ANSWER_MS";
constexpr int exitNoInstance = 3;
constexpr int exitNoAnswer = 4;

void say(const QString &line)
{
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

// "first": run until a message arrives and print it. "second": hand a message over.
int runInstance(int argc, char **argv, const QByteArray &role)
{
    SingleApplication application(argc, argv, qEnvironmentVariable(keyVariable));
    if (role == "first") {
        if (application.isRunning()) {
            say("already running");
            return exitNoInstance;
        }
        QObject::connect(&application, &SingleApplication::messageAvailable, &application, [](const QString &message) {
            say("received:" + message);
            QCoreApplication::quit();
        });
        say("ready");
        return application.exec();
    }
    if (!application.isRunning())
        return exitNoInstance;
    const int answerMs = qEnvironmentVariableIsSet(answerVariable) ? qEnvironmentVariableIntValue(answerVariable) : 5000;
    if (application.sendMessage(QString::fromUtf8(argv[argc - 1]), answerMs))
        return 0;
    return application.runAlone() ? exitNoInstance : exitNoAnswer;
}
}

class SingleInstanceTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        key = QUuid::createUuid().toString();
    }

    void secondStartHandsOverItsMessage()
    {
        QProcess first;
        startFirst(first);
        QCOMPARE(runSecond("message from other instance."), 0);
        QVERIFY(first.waitForFinished(deadlineMs));
        QCOMPARE(QString::fromUtf8(first.readAllStandardOutput()).trimmed(),
                 QString("received:message from other instance."));
        QCOMPARE(first.exitCode(), 0);
    }

    void longAndNonLatinMessagesArriveWhole()
    {
        const QString message = QString("日本語 ") + QString(5000, 'x');
        QProcess first;
        startFirst(first);
        QCOMPARE(runSecond(message), 0);
        QVERIFY(first.waitForFinished(deadlineMs));
        QCOMPARE(QString::fromUtf8(first.readAllStandardOutput()).trimmed(), "received:" + message);
    }

    void withoutRunningInstanceNothingIsHandedOver()
    {
        QCOMPARE(runSecond("anyone there?"), exitNoInstance);
    }

    void killedFirstInstanceDoesNotBlockLaterStarts()
    {
        QProcess killed;
        startFirst(killed);
        killed.kill();
        QVERIFY(killed.waitForFinished(deadlineMs));
        QCOMPARE(runSecond("to nobody"), exitNoInstance);

        QProcess next;
        startFirst(next);
        QCOMPARE(runSecond("hello again"), 0);
        QVERIFY(next.waitForFinished(deadlineMs));
        QCOMPARE(QString::fromUtf8(next.readAllStandardOutput()).trimmed(), QString("received:hello again"));
    }

    // A lock file nobody holds any longer is taken over; only a live instance
    // takes the message.
    void lockFileOfEveryKind_data()
    {
        QTest::addColumn<QByteArray>("lock");
        QTest::addColumn<int>("secondStart");
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        QTest::newRow("empty") << QByteArray() << exitNoInstance;
        QTest::newRow("garbage") << QByteArray("\x01\xff not a lock\n\n") << exitNoInstance;
        QTest::newRow("dead pid") << "DEAD\ntest_shell_singleinstance\n" + host + "\n" << exitNoInstance;
        QTest::newRow("another machine") << QByteArray("1\ntest_shell_singleinstance\nelsewhere.invalid\n")
                                         << exitNoInstance;
        QTest::newRow("live instance") << QByteArray("LIVE") << 0;
    }

    void lockFileOfEveryKind()
    {
        QFETCH(QByteArray, lock);
        QProcess first;
        if (lock == "LIVE") {
            startFirst(first);
        } else {
            writeLockFile(lock.replace("DEAD", QByteArray::number(deadPid())));
        }
        QTEST(runSecond("knock"), "secondStart");
        if (lock == "LIVE") {
            QVERIFY(first.waitForFinished(deadlineMs));
            QCOMPARE(QString::fromUtf8(first.readAllStandardOutput()).trimmed(), QString("received:knock"));
        }
    }

    // A running instance that takes no message (here: stopped) is said; the
    // second start neither hands over nor runs beside it.
    void unansweringInstanceIsSaid()
    {
        QProcess first;
        startFirst(first);
        ::kill(pid_t(first.processId()), SIGSTOP);
        const int secondStart = runSecond("anyone awake?", "1500");
        ::kill(pid_t(first.processId()), SIGCONT);
        QCOMPARE(secondStart, exitNoAnswer);
        first.kill();
        QVERIFY(first.waitForFinished(deadlineMs));
    }

private:
    void writeLockFile(const QByteArray &content)
    {
        QFile file(SingleApplication::lockFileName(key));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    static qint64 deadPid()
    {
        QProcess gone;
        gone.start("sleep", {"60"});
        gone.waitForStarted(deadlineMs);
        const qint64 pid = gone.processId();
        gone.kill();
        gone.waitForFinished(deadlineMs);
        return pid;
    }

    QProcessEnvironment environmentFor(const QString &role) const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(roleVariable, role);
        environment.insert(keyVariable, key);
        return environment;
    }

    void startFirst(QProcess &process)
    {
        process.setProcessEnvironment(environmentFor("first"));
        process.start(QCoreApplication::applicationFilePath(), {});
        QVERIFY(process.waitForStarted(deadlineMs));
        QVERIFY(process.waitForReadyRead(deadlineMs));
        QCOMPARE(process.readLine().trimmed(), QByteArray("ready"));
    }

    int runSecond(const QString &message, const QString &answerMs = QString())
    {
        QProcess second;
        QProcessEnvironment environment = environmentFor("second");
        if (!answerMs.isEmpty())
            environment.insert(answerVariable, answerMs);
        second.setProcessEnvironment(environment);
        second.start(QCoreApplication::applicationFilePath(), {message});
        if (!second.waitForFinished(30000))
            return -1;
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
    }

    QString key;
};

int main(int argc, char **argv)
{
    const QByteArray role = qgetenv(roleVariable);
    if (!role.isEmpty())
        return runInstance(argc, argv, role);
    QCoreApplication application(argc, argv);
    SingleInstanceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_shell_singleinstance.moc"
