#include "outputfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>

namespace platform {

bool makeUsableFolder(const QString &folder)
{
    const QString path = QDir::cleanPath(QDir::fromNativeSeparators(folder.trimmed()));
    if (!QDir::isAbsolutePath(path) || QDir(path).isRoot())
        return false;
    if (!QFileInfo(path).isDir() && !QDir().mkpath(path))
        return false;
    // Permissions alone do not tell (a read-only file system, root's rights): try it.
    QTemporaryFile probe(path + "/.write-test-XXXXXX");
    return probe.open();
}

} // namespace platform
