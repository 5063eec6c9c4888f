#include "partialoutputrecord.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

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

QString partialOutputRecordFolder(const QString &programFolder)
{
    const QStringList folders = partialOutputRecordFolders(programFolder);
    const QFileInfo inProgramFolder(folders.first());
    const bool writable = inProgramFolder.exists() ? inProgramFolder.isDir() && inProgramFolder.isWritable()
                                                   : QFileInfo(inProgramFolder.absolutePath()).isWritable();
    return writable ? folders.first() : folders.last();
}

QStringList partialOutputRecordFolders(const QString &programFolder)
{
    const QDir folder = programFolder.isEmpty() ? QDir::current() : QDir(programFolder);
    const QString stateHome = qEnvironmentVariable("XDG_STATE_HOME");
    const QString stateFolder =
        QDir::isAbsolutePath(stateHome) ? stateHome : QDir::homePath() + QStringLiteral("/.local/state");
    return {folder.absoluteFilePath(QStringLiteral("partial")), stateFolder + QStringLiteral("/velt-ts-converter/partial")};
}

bool isPartialOutputName(const QString &fileName)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..*\\.converting-[0-9a-z]+(\\.[^.]*)?$"));
    return pattern.match(fileName).hasMatch();
}

QString recordPartialOutput(const QString &recordFolder, const QString &partialPath)
{
    QDir().mkpath(recordFolder);
    const QString stem = recordFolder + '/' + QString::number(thisProcessId()) + '-';
    QString path;
    do {
        path = stem + QString::number(QRandomGenerator::global()->generate(), 36);
    } while (QFileInfo::exists(path));
    QSaveFile record(path);
    if (!record.open(QIODevice::WriteOnly))
        return QString();
    record.write(programOfProcess(thisProcessId()).toUtf8() + '\n' + QFileInfo(partialPath).absoluteFilePath().toUtf8()
                 + '\n');
    return record.commit() ? path : QString();
}

void removeAbandonedPartialOutputs(const QString &recordFolder)
{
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
