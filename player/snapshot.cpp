#include "player/snapshot.h"

#include "jobcore/outputnames.h"
#include "platform/ownfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>

QString nextSnapshotPath(const QString &folder, const QString &extension)
{
    const QDir directory(folder);
    for (int number = 0;; ++number) {
        const QString path = directory.filePath(QStringLiteral("pic%1%2").arg(number).arg(extension));
        if (!existsOnDisk(path))
            return path;
    }
}

QString saveSnapshot(const QImage &picture, const QString &path, int quality)
{
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QFileInfo(path).suffix().toLatin1());
    if (path.endsWith(QStringLiteral("jpg"), Qt::CaseInsensitive))
        writer.setQuality(quality);
    if (picture.isNull() || !writer.write(picture))
        return writer.errorString();
    // A new file only: never one already there, nor through a link.
    if (!platform::writeNewFile(path, encoded))
        return qt_error_string();
    return QString();
}
