// The record of the partial files a run writes: a start removes those of a run
// that is gone, and nothing else.
#include "jobcore/partialoutputrecord.h"
#include "jobcore/pendingoutput.h"
#include "permissionsbindroot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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
            output.keepRecordsIn({records});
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

    // A file whose folder lets it take neither its name nor, that name being
    // taken, a numbered one stays whole under its hidden name. It is no
    // partial file any more: its record goes, so that no start removes it.
    void fileThatCannotTakeItsNameIsKept_data()
    {
        QTest::addColumn<bool>("nameTaken");
        QTest::addColumn<bool>("folderWritable");
        QTest::addColumn<QString>("named"); // empty: no name taken
        QTest::newRow("named") << false << true << "clip.mp4";
        QTest::newRow("numbered") << true << true << "clip1.mp4";
        QTest::newRow("read-only folder") << false << false << "";
        QTest::newRow("read-only folder, name taken") << true << false << "";
    }
    void fileThatCannotTakeItsNameIsKept()
    {
        QFETCH(bool, nameTaken);
        QFETCH(bool, folderWritable);
        QFETCH(QString, named);
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir("out"));
        const QDir out(root.filePath("out"));
        if (nameTaken)
            writeFile(out.filePath("clip.mp4"), "earlier bytes");
        const QString records = root.filePath("partial");
        PendingOutput output;
        output.keepRecordsIn({records});
        QVERIFY(output.begin(out.filePath("clip.mp4")));
        const QString hidden = output.temporaryPath();
        writeFile(hidden, "converted bytes");

        PendingOutput::Committed committed;
        {
            const PermissionsBindRoot bound;
            if (!folderWritable)
                QVERIFY(QFile::setPermissions(out.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            committed = output.commit();
        }
        QVERIFY(QFile::setPermissions(out.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
        const QString kept = named.isEmpty() ? hidden : out.filePath(named);
        QCOMPARE(committed.named, !named.isEmpty());
        QCOMPARE(committed.path, kept);
        QCOMPARE(QDir(records).entryList(QDir::Files), QStringList());
        output.discard();
        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("converted bytes"));
        QCOMPARE(out.entryList(QDir::Files | QDir::Hidden).size(), nameTaken ? 2 : 1);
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
    // record goes to the user's state folder, and where that cannot be
    // written either, to a folder of the user's in the system's temporary
    // folder; a start finds it there. Where no folder takes it, the output is
    // written under its hidden name all the same, and discarding it removes
    // it. A file where a folder belongs stands in for a folder that cannot be
    // written (the superuser writes anywhere).
    void recordGoesWhereItCanBeWritten_data()
    {
        QTest::addColumn<QStringList>("blocked");
        QTest::addColumn<QString>("recordFolder");
        const QString temporary = QString("velt-ts-converter-%1-partial").arg(geteuid());
        QTest::newRow("program folder") << QStringList{"program/partial"} << "state/velt-ts-converter/partial";
        QTest::newRow("program and state folders")
            << QStringList{"program/partial", "state/velt-ts-converter"} << "temporary/" + temporary;
        QTest::newRow("nowhere") << QStringList{"program/partial", "state/velt-ts-converter", "temporary/" + temporary}
                                 << QString();
    }
    void recordGoesWhereItCanBeWritten()
    {
        QFETCH(QStringList, blocked);
        QFETCH(QString, recordFolder);
        QTemporaryDir root;
        for (const char *folder : {"program", "state", "temporary", "outputs"})
            QVERIFY(QDir(root.path()).mkdir(folder));
        for (const QString &path : blocked)
            writeFile(root.filePath(path), "not a folder");
        qputenv("XDG_STATE_HOME", root.filePath("state").toUtf8());
        qputenv("TMPDIR", root.filePath("temporary").toUtf8());
        const QStringList folders = partialOutputRecordFolders(root.filePath("program"));

        auto output = std::make_unique<PendingOutput>();
        output->keepRecordsIn(folders);
        QVERIFY(output->begin(root.filePath("outputs/clip.mp4")));
        QCOMPARE(output->lacksRecord(), recordFolder.isEmpty());
        if (recordFolder.isEmpty()) {
            QVERIFY(QFileInfo(output->temporaryPath()).isFile());
            output->discard();
            QCOMPARE(QDir(root.filePath("outputs")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     QStringList());
        } else {
            const QDir records(root.filePath(recordFolder));
            const QStringList written = records.entryList(QDir::Files);
            QCOMPARE(written.size(), 1);
            // The run is killed: its record stays, under the id of a process that has ended.
            const QString partial = output->temporaryPath();
            static_cast<void>(output.release()); // a killed run never ends its output
            QVERIFY(QFile::rename(records.filePath(written.first()),
                                  records.filePath(QString::number(endedProcessId()) + "-abc")));
            for (const QString &folder : folders)
                removeAbandonedPartialOutputs(folder);
            QVERIFY(!QFile::exists(partial));
        }
        qunsetenv("XDG_STATE_HOME");
        qunsetenv("TMPDIR");
    }

    // A start does not follow a link in place of the record folder: a record
    // reached through it, of a run that is gone, names a file of a partial
    // output's name that stays.
    void linkedRecordFolderIsNotFollowedAtStart()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir("elsewhere"));
        QVERIFY(QFile::link(root.filePath("elsewhere"), root.filePath("partial")));
        const QString partial = root.filePath(".clip.converting-abc.mp4");
        writeFile(partial, "not ours");
        const QString record = root.filePath("elsewhere/") + QString::number(endedProcessId()) + "-abc";
        writeFile(record, (thisProgram() + '\n' + partial + '\n').toUtf8());
        removeAbandonedPartialOutputs(root.filePath("partial"));
        QVERIFY(QFile::exists(partial));
        QVERIFY(QFile::exists(record));
    }

    // A link in place of a record folder is not followed: the record goes to the next folder.
    void linkedRecordFolderIsNotUsed()
    {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir("elsewhere"));
        QVERIFY(QFile::link(root.filePath("elsewhere"), root.filePath("linked")));
        PendingOutput output;
        output.keepRecordsIn({root.filePath("linked"), root.filePath("real")});
        QVERIFY(output.begin(root.filePath("clip.mp4")));
        QCOMPARE(QDir(root.filePath("elsewhere")).entryList(QDir::Files), QStringList());
        QCOMPARE(QDir(root.filePath("real")).entryList(QDir::Files).size(), 1);
    }
};

QTEST_GUILESS_MAIN(PartialOutputRecordTest)
#include "test_jobcore_partialoutputrecord.moc"
