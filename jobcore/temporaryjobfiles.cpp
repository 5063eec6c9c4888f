/*
 * Locates, empties and fills the tmp/ folder of reserved job name pairs, leaving folder making,
 * removal and file creation to the platform helpers.
 */
#include "temporaryjobfiles.h"

#include "outputnames.h"

#include <QDir>

namespace {
const QString folderName = QStringLiteral("tmp");
constexpr int mostReservations = 100000;
}

QString temporaryJobFolder(const QString &programFolder)
{
    if (programFolder.isEmpty())
        return platform::FixedFolder::workingDirectory().filePath(folderName);
    return QDir(programFolder).absoluteFilePath(folderName);
}

void emptyTemporaryJobFolder(const platform::FixedFolder &programFolder)
{
    platform::removeFolderTree(programFolder, folderName);
}

QStringList reserveTemporaryJobNames(const QString &folder)
{
    if (folder.isEmpty() || !platform::makeRealFolder(folder))
        return {QString(), QString()};
    const QString prefix = folder + QStringLiteral("/avsifile");
    // Numbers are tried upward from 0, so the lowest free number wins and a number freed by a
    // removed ".ad" is used again. After 100000 taken names, both paths come back empty.
    for (int number = 0; number < mostReservations; ++number) {
        const QString stem = prefix + QString::number(number);
        const QString reservation = stem + QStringLiteral(".ad");
        if (platform::writeNewFile(reservation))
            return {reservation, stem + QStringLiteral(".png")};
        if (!existsOnDisk(reservation))
            break; // not taken, yet it could not be made
    }
    return {QString(), QString()};
}
