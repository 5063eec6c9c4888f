#pragma once
// Why a file could not be added to the job list, in the user's language.
#include <QList>
#include <QString>

// A file that was not added and why.
struct NotAddedFile {
    QString path;
    QString reason;
};

// Why 'path' is no job: it cannot be read, is empty, has no extension, is not
// a media file or holds nothing to convert. 'probeText' is what the encoder said of it, empty
// when it was not asked.
QString notAddedReason(const QString &path, const QString &probeText);

// A dropped entry that names no local file (a web address).
QString notLocalFileReason();

// The regular files directly inside 'folder' whose names are not valid UTF-8
// text: the program cannot name them, so they are reported instead of added,
// each under its name with the invalid bytes replaced.
QList<NotAddedFile> filesWithUnreadableNamesIn(const QString &folder);
