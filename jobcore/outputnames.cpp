/*
 * Keeps output names under the byte limit by trimming only the part before the last dot. A free
 * path is found by trying numbered names from 1 upward. freeOutputPath splits at the last slash,
 * so only the file name is shortened or numbered.
 */
#include "outputnames.h"

#include <QFileInfo>

namespace {

// The part of the name before its last "." and the rest ("" when it has no ".").
std::pair<QString, QString> splitAtLastDot(const QString &fileName)
{
    const qsizetype lastDot = fileName.lastIndexOf('.');
    if (lastDot < 0)
        return {fileName, QString()};
    return {fileName.left(lastDot), fileName.mid(lastDot)};
}

QString joinedWithinLimit(const QString &stem, const QString &tail)
{
    // The tail is measured in UTF-8 bytes and always kept whole; the stem gives way. For example,
    // a 260-byte stem with ".mp4" keeps 251 bytes.
    return stemWithinNameLimit(stem, tail.toUtf8().size()) + tail;
}

} // namespace

bool existsOnDisk(const QString &path)
{
    const QFileInfo file(path);
    return file.exists() || file.isSymLink();
}

QString stemWithinNameLimit(const QString &stem, qsizetype otherBytes)
{
    const qsizetype room = maxFileNameBytes - otherBytes;
    qsizetype bytes = 0;
    qsizetype end = 0;
    while (end < stem.size()) {
        // A surrogate pair is measured and kept as one step, so a character outside the BMP is
        // never split.
        const bool pair = stem.at(end).isHighSurrogate() && end + 1 < stem.size() && stem.at(end + 1).isLowSurrogate();
        const qsizetype width = pair ? 2 : 1;
        const qsizetype size = stem.mid(end, width).toUtf8().size();
        if (bytes + size > room)
            break;
        bytes += size;
        end += width;
    }
    return stem.left(end);
}

QString fileNameWithinLimit(const QString &fileName)
{
    const auto [stem, extension] = splitAtLastDot(fileName);
    return joinedWithinLimit(stem, extension);
}

QString fileNameWithNumber(const QString &fileName, int number)
{
    const auto [stem, extension] = splitAtLastDot(fileName);
    return joinedWithinLimit(stem, QString::number(number) + extension);
}

QString freeOutputPath(const QString &path)
{
    const qsizetype cut = path.lastIndexOf('/') + 1;
    const QString folder = path.left(cut);
    const QString fileName = fileNameWithinLimit(path.mid(cut));
    if (!existsOnDisk(folder + fileName))
        return folder + fileName;
    int number = 1;
    // With "a.mp4" taken, this tries "a1.mp4", "a2.mp4" and so on. Each numbered name is trimmed
    // again, so a longer number can shorten the stem further.
    while (existsOnDisk(folder + fileNameWithNumber(fileName, number)))
        ++number;
    return folder + fileNameWithNumber(fileName, number);
}
