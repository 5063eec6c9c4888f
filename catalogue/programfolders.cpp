#include "programfolders.h"

#include "platform/ownfiles.h"

namespace {
QString folderInProgramFolder(const QString &name)
{
    const QString path = platform::FixedFolder::workingDirectory().filePath(name);
    return path.isEmpty() ? QString() : path + '/';
}
} // namespace

QString profilesFolder()
{
    return folderInProgramFolder(QStringLiteral("profiles"));
}

QString imagesFolder()
{
    return folderInProgramFolder(QStringLiteral("images"));
}
