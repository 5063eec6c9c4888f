/*
 * Replaces or adds the extension of the file name part of a name or path.
 */
#include "outputname.h"

QString withOutputExtension(const QString &nameOrPath, const QString &extension)
{
    if (extension.isEmpty())
        return nameOrPath;
    const qsizetype nameStart = nameOrPath.lastIndexOf('/') + 1;
    const qsizetype lastDot = nameOrPath.lastIndexOf('.');
    // A dot at the start of the file name, or only in a folder name, counts as no extension.
    const bool hasExtension = lastDot > nameStart;
    return (hasExtension ? nameOrPath.left(lastDot) : nameOrPath) + '.' + extension.toLower();
}
