#include "temporaryjobfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString temporaryJobFolder(const QString &programFolder)
{
    const QDir folder = programFolder.isEmpty() ? QDir::current() : QDir(programFolder);
    return folder.absoluteFilePath(QStringLiteral("tmp"));
}

QStringList reserveTemporaryJobNames(const QString &folder)
{
    QDir().mkpath(folder);
    const QString prefix = folder + QStringLiteral("/avsifile");
    int number = 0;
    while (QFileInfo::exists(prefix + QString::number(number) + QStringLiteral(".ad")))
        ++number;
    const QString stem = prefix + QString::number(number);
    QFile reservation(stem + QStringLiteral(".ad"));
    if (reservation.open(QIODevice::WriteOnly | QIODevice::Truncate))
        reservation.close();
    return {stem + QStringLiteral(".ad"), stem + QStringLiteral(".png")};
}
