#pragma once
// Folders that converted files are written into.
#include <QString>

namespace platform {

// Whether 'folder' may name a folder for converted files: a full path, not
// the root of the file system, and not an existing file. It need not exist yet.
bool isFolderPath(const QString &folder);

// Whether 'folder' can take new files now: a folder path as above that is a
// folder or can be made one (a missing folder is made here) and in which a
// new file can be created.
bool makeUsableFolder(const QString &folder);

} // namespace platform
