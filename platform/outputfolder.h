#pragma once
// Folders that converted files are written into.
#include <QString>

namespace platform {

// Whether 'folder' can take new files: a full path, not the root of the file
// system, that is a folder or can be made one (a missing folder is made here)
// and in which a new file can be created.
bool makeUsableFolder(const QString &folder);

} // namespace platform
