// The record of the partial files a run writes: a start removes those of a run
// that is gone, and nothing else.
#include "jobcore/partialoutputrecord.h"
#include "jobcore/pendingoutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

QString thisProgram()
{
    return QFileInfo("/proc/self/exe").symLinkTarget();
}

// The id of a process that has ended.
qint64 endedProcessId()
{
    QProcess shell;
    shell.start("sh", {"-c", "echo $$"});
    shell.waitForFinished();
    return shell.readAllStandardOutput().trimmed().toLongLong();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace

class PartialOutputRecordTest : public QObject {
    Q_OBJECT

    QProcess otherProgram;

private slots:
    void initTestCase()
    {
        otherProgram.start("sleep", {"600"});
        QVERIFY(otherProgram.waitForStarted());
    }
    void cleanupTestCase()
    {
        otherProgram.kill();
        otherProgram.waitForFinished();
    }

    // A record lives exactly as long as the partial file it names.
    void recordFollowsThePartialFile()
    {
        QTemporaryDir folder;
        const QString records = folder.filePath("partial");
        const QDir recordDir(records);
        for (const bool finishes : {false, true}) {
            PendingOutput output;
            output.keepRecordsIn(records);
            QVERIFY(output.begin(folder.filePath("clip.mp4")));
            const QStringList written = recordDir.entryList(QDir::Files);
            QCOMPARE(written.size(), 1);
            QVERIFY(written.first().startsWith(QString::number(QCoreApplication::applicationPid()) + '-'));
            QFile record(recordDir.filePath(written.first()));
            QVERIFY(record.open(QIODevice::ReadOnly));
            QCOMPARE(record.readAll(), (thisProgram() + '\n' + output.temporaryPath() + '\n').toUtf8());
            if (finishes)
                output.commit();
            else
                output.discard();
            QCOMPARE(recordDir.entryList(QDir::Files), QStringList());
        }
    }

    void startRemovesOnlyWhatARunThatIsGoneLeft_data()
    {
        QTest::addColumn<QString>("run");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("fileRemoved");
        QTest::addColumn<bool>("recordRemoved");
        QTest::newRow("killed run") << "ended" << ".clip.converting-1x2y.mp4" << true << true;
        QTest::newRow("id taken by another program") << "other" << ".clip.converting-1x2y.mp4" << true << true;
        QTest::newRow("live run") << "live" << ".clip.converting-1x2y.mp4" << false << false;
        QTest::newRow("named file is no partial output") << "ended" << "clip.mp4" << false << true;
        QTest::newRow("named file lacks the random part") << "ended" << ".clip.converting-.mp4" << false << true;
    }
    void startRemovesOnlyWhatARunThatIsGoneLeft()
    {
        QFETCH(QString, run);
        QFETCH(QString, fileName);
        QFETCH(bool, fileRemoved);
        QFETCH(bool, recordRemoved);
        QTemporaryDir folder;
        const QString records = folder.filePath("partial");
        QVERIFY(QDir().mkpath(records));
        const QString partial = folder.filePath(fileName);
        writeFile(partial, "partial bytes");

        const qint64 pid = run == "live"    ? QCoreApplication::applicationPid()
                           : run == "other" ? otherProgram.processId()
                                            : endedProcessId();
        QVERIFY(pid > 0);
        const QString record = records + '/' + QString::number(pid) + "-abc";
        writeFile(record, (thisProgram() + '\n' + partial + '\n').toUtf8());

        removeAbandonedPartialOutputs(records);
        QCOMPARE(!QFile::exists(partial), fileRemoved);
        QCOMPARE(!QFile::exists(record), recordRemoved);
    }

    // A link of a partial output's name is not a file the converter wrote.
    void linkIsLeftAlone()
    {
        QTemporaryDir folder;
        const QString records = folder.filePath("partial");
        QVERIFY(QDir().mkpath(records));
        writeFile(folder.filePath("mine.mp4"), "mine");
        const QString link = folder.filePath(".clip.converting-1x2y.mp4");
        QVERIFY(QFile::link(folder.filePath("mine.mp4"), link));
        writeFile(records + '/' + QString::number(endedProcessId()) + "-abc", (thisProgram() + '\n' + link + '\n').toUtf8());
        removeAbandonedPartialOutputs(records);
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(QFile::exists(folder.filePath("mine.mp4")));
    }

    // Installed for all users, the program folder cannot be written: the
    // records go to the user's state folder, and a start still finds them.
    void programFolderThatCannotBeWritten()
    {
        QTemporaryDir program;
        QTemporaryDir state;
        qputenv("XDG_STATE_HOME", state.path().toUtf8());
        if (geteuid() == 0) // the superuser writes anywhere: a file where the records belong stands in
            writeFile(program.filePath("partial"), "not a folder");
        else
            QVERIFY(QFile::setPermissions(program.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        const QString records = partialOutputRecordFolder(program.path());
        QCOMPARE(records, state.path() + "/velt-ts-converter/partial");

        QTemporaryDir outputs;
        const QString partial = outputs.filePath(".clip.converting-1x2y.mp4");
        writeFile(partial, "partial bytes");
        QVERIFY(QDir().mkpath(records));
        writeFile(records + '/' + QString::number(endedProcessId()) + "-abc", (thisProgram() + '\n' + partial + '\n').toUtf8());
        for (const QString &folder : partialOutputRecordFolders(program.path()))
            removeAbandonedPartialOutputs(folder);
        QVERIFY(!QFile::exists(partial));
        QFile::setPermissions(program.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qunsetenv("XDG_STATE_HOME");
    }
};

QTEST_GUILESS_MAIN(PartialOutputRecordTest)
#include "test_jobcore_partialoutputrecord.moc"
