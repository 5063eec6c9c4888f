#pragma once
// Files the converter makes in its own folders. Everything here removes,
// replaces or writes without ever following a symbolic link: a link is removed
// or replaced as the link it is, and what it points to is never touched.
#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace platform {

// A folder fixed once, with its absolute path and the device and inode it had
// then; the operations on it first check that the path still names that very
// folder (not a link, not another folder put in its place) and do nothing
// otherwise. A default-made one names no folder.
class FixedFolder {
public:
    FixedFolder() = default;
    // The real folder at 'path' as it is now; none when 'path' is not absolute
    // or is not a folder (absent, a link, a file).
    static FixedFolder at(const QString &path);
    // The working directory as it is now; none when it cannot be found (it was
    // removed while the program runs).
    static FixedFolder workingDirectory();

    bool isValid() const { return !folderPath.isEmpty(); }
    QString path() const { return folderPath; }
    // 'name' in the folder; "" when the folder is none.
    QString filePath(const QString &name) const;
    // An open descriptor of the folder when it is still the one fixed, else -1;
    // the caller closes it.
    int open() const;

private:
    QString folderPath;
    dev_t device = 0;
    ino_t inode = 0;
};

// Empties the folder 'name' in 'parent' as the working folder is emptied: its
// listed entries (hidden ones are not listed) are removed, files and links as
// themselves, folders emptied likewise and then removed together with the
// folders above them that this leaves empty, never above 'name' itself; a
// folder whose listing is empty is removed. A link at 'name' is removed, its
// target left alone; anything else there that is not a folder stays. Returns
// true when 'name' was a folder in 'parent'.
bool removeFolderTree(const FixedFolder &parent, const QString &name);

// Makes 'path' a real folder: a link there is removed (never followed) and the
// folder is made when missing; its parent must exist. False when 'path' is not
// a folder afterwards (a file is there, or it cannot be made).
bool makeRealFolder(const QString &path);

// Whether 'path' is a real folder (not a link) of this user's.
bool isOwnFolder(const QString &path);

// Makes 'path' a folder only this user may enter when it is missing (its
// parent must exist). True when it is a real folder of this user's then; a
// link or anything of another user's there is left as it is.
bool makeOwnFolder(const QString &path);

// Creates 'path' as a new file holding 'content'; false when anything (a
// file, a link, even a dangling one) already has that name or it cannot be
// made or written (a file made but not written whole is removed again);
// errno tells why.
bool writeNewFile(const QString &path, const QByteArray &content = QByteArray());

// Writes 'content' as the file 'path': into a new file beside it, which then
// takes the name, replacing a file or a link there (never written through).
// The folder holding it must be a real folder, not a link. False, with
// nothing changed and errno telling why, when any of that fails.
bool replaceFile(const QString &path, const QByteArray &content);

// Removes the file 'name' in 'folder', a link as the link; never a folder.
// False when nothing was removed.
bool removeFile(const FixedFolder &folder, const QString &name);

} // namespace platform
