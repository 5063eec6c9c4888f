#include "outputnames.h"

#include <QFileInfo>

bool existsOnDisk(const QString &path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

QString fileNameWithNumber(const QString &fileName, int number)
{
    const qsizetype lastDot = fileName.lastIndexOf('.');
    const QString digits = QString::number(number);
    return lastDot < 0 ? fileName + digits : fileName.left(lastDot) + digits + fileName.mid(lastDot);
}

QString freeOutputPath(const QString &path)
{
    if (!existsOnDisk(path))
        return path;
    const qsizetype cut = path.lastIndexOf('/') + 1;
    const QString folder = path.left(cut);
    const QString fileName = path.mid(cut);
    int number = 1;
    while (existsOnDisk(folder + fileNameWithNumber(fileName, number)))
        ++number;
    return folder + fileNameWithNumber(fileName, number);
}
