/*
 * Turns a path and the encoder's probe output into the user-facing reason a file was refused. The
 * file system is checked before the probe text, and the first failing condition wins.
 * filesWithUnreadableNamesIn reads the raw byte names through opendir and readdir so that each
 * name's decoding can be tested for errors.
 */
#include "notaddedreason.h"

#include "fileprober.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// ffmpeg's words for a file it knows the kind of but cannot read through; a
// kind it only guessed ("misdetection possible") is no kind at all.
bool isDamaged(const QString &probeText)
{
    // Matched case-insensitively anywhere in the probe text; any one sign is enough.
    static const char *const signs[] = {"moov atom not found", "truncated", "partial file", "EBML header parsing failed",
                                        "Error reading header", "End of file"};
    for (const char *sign : signs) {
        if (probeText.contains(QLatin1String(sign), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString unreadableNameReason()
{
    return QCoreApplication::translate("NotAddedReason", "Its name is not valid UTF-8 text: rename the file to add it.");
}

} // namespace

QString notAddedReason(const QString &path, const QString &probeText)
{
    const QFileInfo file(path);
    // A name that is not UTF-8 reaches the program (from a drop, say) with its
    // invalid bytes replaced: that name is nowhere on disk.
    if (!file.exists() && !file.isSymLink() && path.contains(QChar::ReplacementCharacter))
        return unreadableNameReason();
    if (!file.exists())
        return QCoreApplication::translate("NotAddedReason", "The file cannot be read: it is not there.");
    if (!file.isFile())
        return QCoreApplication::translate("NotAddedReason", "It is not a regular file.");
    if (!file.isReadable())
        return QCoreApplication::translate("NotAddedReason", "The file cannot be read: it may not be opened.");
    if (file.size() == 0)
        return QCoreApplication::translate("NotAddedReason", "The file is empty.");
    if (file.suffix().isEmpty())
        return QCoreApplication::translate("NotAddedReason", "It has no file extension. Give it the extension of "
                                                             "its kind (such as .mp4 or .mp3) and add it again.");
    if (isRejectedExtension(file.suffix()))
        return QCoreApplication::translate("NotAddedReason", "It is not a media file.");
    // An empty probe text is taken to mean the encoder never ran. Only after this test are the
    // probe's words weighed.
    if (probeText.isEmpty())
        return QCoreApplication::translate("NotAddedReason", "The encoder could not be started to read the file.");
    if (probeText.contains(QLatin1String("Duration:")))
        return QCoreApplication::translate("NotAddedReason", "It holds no sound or picture to convert.");
    // A damage sign counts only when ffmpeg did not also say its guess of the kind was uncertain.
    // Otherwise, as with no sign at all, the file is called not media.
    if (isDamaged(probeText) && !probeText.contains(QLatin1String("misdetection possible")))
        return QCoreApplication::translate("NotAddedReason", "The file cannot be read: it is damaged or incomplete.");
    return QCoreApplication::translate("NotAddedReason", "It is not a media file.");
}

QString notLocalFileReason()
{
    return QCoreApplication::translate("NotAddedReason", "It is not a local file.");
}

QList<NotAddedFile> filesWithUnreadableNamesIn(const QString &folder)
{
    QList<NotAddedFile> files;
    const QByteArray folderBytes = QFile::encodeName(folder);
    DIR *listing = opendir(folderBytes.constData());
    if (!listing)
        return files;
    while (const dirent *entry = readdir(listing)) {
        const QByteArray name(entry->d_name);
        // A fresh decoder for each entry, so hasError() below speaks of this name alone.
        QStringDecoder strictUtf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString shownName = strictUtf8.decode(name);
        struct stat info {};
        // stat follows links, so a link to a regular file counts too. The path is joined from raw
        // bytes, so the invalid name still reaches its entry.
        const bool regularFile = stat((folderBytes + '/' + name).constData(), &info) == 0 && S_ISREG(info.st_mode);
        // Names that decode cleanly, and entries that are not regular files, are skipped.
        if (!strictUtf8.hasError() || !regularFile)
            continue;
        files << NotAddedFile{QDir(folder).filePath(shownName), unreadableNameReason()};
    }
    closedir(listing);
    return files;
}
