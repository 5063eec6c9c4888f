#include "outputfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace platform {
namespace {

QString cleanFolderPath(const QString &folder)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(folder.trimmed()));
}

} // namespace

bool isFolderPath(const QString &folder)
{
    const QString path = cleanFolderPath(folder);
    const QFileInfo info(path);
    return QDir::isAbsolutePath(path) && !QDir(path).isRoot() && (!info.exists() || info.isDir());
}

bool makeUsableFolder(const QString &folder)
{
    const QString path = cleanFolderPath(folder);
    if (!isFolderPath(path) || !QDir().mkpath(path))
        return false;
    // Permissions alone do not tell (a read-only file system, root's rights): try it.
    QTemporaryFile probe(path + "/.write-test-XXXXXX");
    return probe.open();
}

} // namespace platform
