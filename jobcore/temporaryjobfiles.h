#pragma once
// Every job and every merge copy owns a pair of names in the program folder's
// tmp/: "avsifileN.ad", created empty to reserve N, and "avsifileN.png", where
// the edit dialog writes the job's watermark picture.
#include <QString>
#include <QStringList>

// Absolute path of tmp/ in the given program folder (default: the working directory).
QString temporaryJobFolder(const QString &programFolder = QString());

// Reserves the first free pair in 'folder' (created when missing) by creating
// the ".ad" file empty. Returns {".ad" path, ".png" path}.
QStringList reserveTemporaryJobNames(const QString &folder);
