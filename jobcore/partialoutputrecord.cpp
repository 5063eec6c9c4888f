#include "partialoutputrecord.h"

#include "platform/ownfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <unistd.h>

namespace {

// The program a process runs, "" when the process is gone. A program replaced
// on disk while it runs still counts as the same program.
QString programOfProcess(qint64 pid)
{
    QString target = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (target.endsWith(QLatin1String(" (deleted)")))
        target.chop(10);
    return target;
}

qint64 thisProcessId()
{
    return QCoreApplication::applicationPid();
}

// The process id a record's name starts with ("<pid>-<tag>"), 0 when it has none.
qint64 processIdOfRecord(const QString &recordName)
{
    bool isNumber = false;
    const qint64 pid = recordName.section('-', 0, 0).toLongLong(&isNumber);
    return isNumber && pid > 0 ? pid : 0;
}

bool isRunAlive(qint64 pid, const QString &program)
{
    return !program.isEmpty() && programOfProcess(pid) == program;
}

// A line of a record without its line break; the path is the rest of the
// record (a path may hold a line break itself).
QString textWithoutLastBreak(QByteArray text)
{
    if (text.endsWith('\n'))
        text.chop(1);
    return QString::fromUtf8(text);
}

void removePartialOutput(const QString &path)
{
    const QFileInfo file(path);
    if (file.isFile() && !file.isSymLink() && isPartialOutputName(file.fileName()))
        QFile::remove(path);
}

} // namespace

QStringList partialOutputRecordFolders(const QString &programFolder)
{
    const QString inProgramFolder = programFolder.isEmpty()
        ? platform::FixedFolder::workingDirectory().filePath(QStringLiteral("partial"))
        : QDir(programFolder).absoluteFilePath(QStringLiteral("partial"));
    const QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    const QString stateFolder =
        QDir::isAbsolutePath(stateHome) ? stateHome : QDir::homePath() + QStringLiteral("/.local/state");
    const QString temporaryFolder =
        QDir::tempPath() + QStringLiteral("/velt-ts-converter-%1-partial").arg(::geteuid());
    QStringList folders = {stateFolder + QStringLiteral("/velt-ts-converter/partial"), temporaryFolder};
    if (!inProgramFolder.isEmpty())
        folders.prepend(inProgramFolder);
    return folders;
}

bool isPartialOutputName(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..*\\.converting-[0-9a-z]+(\\.[^.]*)?$"));
    return pattern.match(fileName).hasMatch();
}

QString recordPartialOutput(const QStringList &recordFolders, const QString &partialPath)
{
    const QByteArray content =
        programOfProcess(thisProcessId()).toUtf8() + '\n' + QFileInfo(partialPath).absoluteFilePath().toUtf8() + '\n';
    for (const QString &folder : recordFolders) {
        QDir().mkpath(QFileInfo(folder).path());
        if (!platform::makeOwnFolder(folder))
            continue;
        const QString stem = folder + '/' + QString::number(thisProcessId()) + '-';
        for (int attempt = 0; attempt < 10; ++attempt) {
            const QString path = stem + QString::number(QRandomGenerator::global()->generate(), 36);
            if (platform::writeNewFile(path, content))
                return path;
        }
    }
    return QString();
}

void removeAbandonedPartialOutputs(const QString &recordFolder)
{
    // Records in a folder of someone else's, or reached through a link, are no records of ours.
    if (!platform::isOwnFolder(recordFolder))
        return;
    const QDir folder(recordFolder);
    for (const QFileInfo &entry : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
        const qint64 pid = processIdOfRecord(entry.fileName());
        QFile record(entry.absoluteFilePath());
        if (pid == 0 || !record.open(QIODevice::ReadOnly))
            continue;
        const QString program = textWithoutLastBreak(record.readLine());
        if (isRunAlive(pid, program))
            continue;
        removePartialOutput(textWithoutLastBreak(record.readAll()));
        record.close();
        record.remove();
    }
}
