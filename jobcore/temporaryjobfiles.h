#pragma once
// Every job and every merge copy owns a pair of names in the program folder's
// tmp/: "avsifileN.ad", created empty to reserve N, and "avsifileN.png", where
// the edit dialog writes the job's watermark picture. tmp/ is always a real
// folder: a link in its place is removed, never followed.
#include "platform/ownfiles.h"

#include <QString>
#include <QStringList>

// Absolute path of tmp/ in the given program folder (default: the working
// directory); "" when the working directory cannot be found.
QString temporaryJobFolder(const QString &programFolder = QString());

// Empties tmp/ in 'programFolder' (see platform::removeFolderTree), nothing
// when that is no longer the folder it was when fixed.
void emptyTemporaryJobFolder(const platform::FixedFolder &programFolder);

// Reserves the first free pair in 'folder' (made a real folder when missing or
// a link) by creating the ".ad" file empty; a name taken by anything, a link
// included, is not free. Returns {".ad" path, ".png" path}, two empty paths
// when the folder cannot be used.
QStringList reserveTemporaryJobNames(const QString &folder);
