#include "player/snapshot.h"

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

QString nextSnapshotPath(const QString &folder, const QString &extension)
{
    const QDir directory(folder);
    for (int number = 0;; ++number) {
        const QString path = directory.filePath(QStringLiteral("pic%1%2").arg(number).arg(extension));
        if (!QFileInfo::exists(path))
            return path;
    }
}

QString saveSnapshot(const QImage &picture, const QString &path, int quality)
{
    QImageWriter writer(path);
    if (path.endsWith(QStringLiteral("jpg"), Qt::CaseInsensitive))
        writer.setQuality(quality);
    if (picture.isNull() || !writer.write(picture))
        return writer.errorString();
    return QString();
}
