// One instance per user: a second start hands its message to the first and ends;
// a first instance that was killed does not keep later starts from running.
// The test runs this very executable again as the instances (SINGLE_INSTANCE_ROLE).
#include "shell/singleapplication.h"
#include "deadline.h"

#include <QProcess>
#include <QUuid>
#include <QTest>
#include <cstdio>

namespace {
const char roleVariable[] = "SINGLE_INSTANCE_ROLE";
const char keyVariable[] = "SINGLE_INSTANCE_KEY";
constexpr int exitNoInstance = 3;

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
    return application.sendMessage(QString::fromUtf8(argv[argc - 1])) ? 0 : 1;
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

private:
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

    int runSecond(const QString &message)
    {
        QProcess second;
        second.setProcessEnvironment(environmentFor("second"));
        second.start(QCoreApplication::applicationFilePath(), {message});
        if (!second.waitForFinished(10000))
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
