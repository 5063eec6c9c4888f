#include "ownfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

// An open file descriptor, closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd(fd) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    int get() const { return fd; }
    bool isOpen() const { return fd >= 0; }

private:
    int fd;
};

constexpr int folderFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;

QByteArray nativeName(const QString &name)
{
    return QFile::encodeName(name);
}

// What 'name' in the folder 'folder' is, the link itself for a link; 0 when nothing is there.
mode_t typeOf(int folder, const QByteArray &name)
{
    struct stat status;
    return ::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) == 0 ? status.st_mode & S_IFMT : 0;
}

struct ListedEntry {
    QByteArray name;
    bool isFolder = false;
};

// The entries a folder listing shows (no hidden ones), folders first, then by name.
std::vector<ListedEntry> listedEntries(int folder)
{
    std::vector<ListedEntry> entries;
    DIR *listing = ::fdopendir(::dup(folder));
    if (!listing)
        return entries;
    while (const dirent *entry = ::readdir(listing)) {
        if (entry->d_name[0] == '.')
            continue;
        const QByteArray name(entry->d_name);
        entries.push_back({name, typeOf(folder, name) == S_IFDIR});
    }
    ::closedir(listing);
    std::sort(entries.begin(), entries.end(), [](const ListedEntry &first, const ListedEntry &second) {
        return first.isFolder != second.isFolder ? first.isFolder : first.name < second.name;
    });
    return entries;
}

// A folder of the tree being emptied, as reached from its parent.
struct TreeFolder {
    int parent;
    QByteArray name;
};

// Removes the innermost folder of 'path', then the one above it, and so on
// while each is empty; the outermost of 'path' is the last that may go.
void removeEmptyFoldersUpward(const std::vector<TreeFolder> &path)
{
    for (auto folder = path.crbegin(); folder != path.crend(); ++folder) {
        if (::unlinkat(folder->parent, folder->name.constData(), AT_REMOVEDIR) != 0)
            return;
    }
}

// Empties the innermost folder of 'path', open as 'folder'.
void emptyFolder(std::vector<TreeFolder> &path, int folder)
{
    const std::vector<ListedEntry> entries = listedEntries(folder);
    if (entries.empty()) {
        ::unlinkat(path.back().parent, path.back().name.constData(), AT_REMOVEDIR);
        return;
    }
    for (const ListedEntry &entry : entries) {
        if (!entry.isFolder) {
            ::unlinkat(folder, entry.name.constData(), 0);
            continue;
        }
        const Descriptor inner(::openat(folder, entry.name.constData(), folderFlags));
        if (!inner.isOpen())
            continue;
        path.push_back({folder, entry.name});
        emptyFolder(path, inner.get());
        removeEmptyFoldersUpward(path);
        path.pop_back();
    }
}

QString randomSuffix()
{
    return QString::number(QRandomGenerator::global()->generate(), 36);
}

bool writeAll(int fd, const QByteArray &content)
{
    qsizetype written = 0;
    while (written < content.size()) {
        const ssize_t step = ::write(fd, content.constData() + written, size_t(content.size() - written));
        if (step < 0)
            return false;
        written += step;
    }
    return true;
}

} // namespace

FixedFolder FixedFolder::at(const QString &path)
{
    FixedFolder folder;
    const QString cleanPath = QDir::cleanPath(path);
    if (!QDir::isAbsolutePath(cleanPath))
        return folder;
    const Descriptor opened(::open(nativeName(cleanPath).constData(), folderFlags));
    struct stat status;
    if (!opened.isOpen() || ::fstat(opened.get(), &status) != 0)
        return folder;
    folder.folderPath = cleanPath;
    folder.device = status.st_dev;
    folder.inode = status.st_ino;
    return folder;
}

FixedFolder FixedFolder::workingDirectory()
{
    // Empty when the working directory is gone: Qt would then take "/" for it.
    return at(QDir::currentPath());
}

QString FixedFolder::filePath(const QString &name) const
{
    return isValid() ? folderPath + '/' + name : QString();
}

int FixedFolder::open() const
{
    if (!isValid())
        return -1;
    const int fd = ::open(nativeName(folderPath).constData(), folderFlags);
    struct stat status;
    if (fd >= 0 && ::fstat(fd, &status) == 0 && status.st_dev == device && status.st_ino == inode)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

bool removeFolderTree(const FixedFolder &parent, const QString &name)
{
    const Descriptor parentFolder(parent.open());
    const QByteArray nativeFolderName = nativeName(name);
    if (!parentFolder.isOpen() || name.contains('/'))
        return false;
    const mode_t type = typeOf(parentFolder.get(), nativeFolderName);
    if (type == S_IFLNK)
        ::unlinkat(parentFolder.get(), nativeFolderName.constData(), 0);
    if (type != S_IFDIR)
        return false;
    const Descriptor folder(::openat(parentFolder.get(), nativeFolderName.constData(), folderFlags));
    if (folder.isOpen()) {
        std::vector<TreeFolder> path{{parentFolder.get(), nativeFolderName}};
        emptyFolder(path, folder.get());
    }
    return true;
}

bool makeRealFolder(const QString &path)
{
    const QFileInfo info(QDir::cleanPath(path));
    const Descriptor parent(::open(nativeName(info.path()).constData(), folderFlags & ~O_NOFOLLOW));
    const QByteArray name = nativeName(info.fileName());
    if (!parent.isOpen())
        return false;
    if (typeOf(parent.get(), name) == S_IFLNK)
        ::unlinkat(parent.get(), name.constData(), 0);
    ::mkdirat(parent.get(), name.constData(), 0777);
    return typeOf(parent.get(), name) == S_IFDIR;
}

bool isOwnFolder(const QString &path)
{
    struct stat status;
    return ::lstat(nativeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode)
        && status.st_uid == ::geteuid();
}

bool makeOwnFolder(const QString &path)
{
    ::mkdir(nativeName(path).constData(), 0700);
    return isOwnFolder(path);
}

bool writeNewFile(const QString &path, const QByteArray &content)
{
    const QByteArray nativePath = nativeName(path);
    const Descriptor file(::open(nativePath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (!file.isOpen())
        return false;
    if (writeAll(file.get(), content))
        return true;
    const int failure = errno;
    ::unlink(nativePath.constData());
    errno = failure;
    return false;
}

bool replaceFile(const QString &path, const QByteArray &content)
{
    const QFileInfo info(QDir::cleanPath(path));
    const QByteArray name = nativeName(info.fileName());
    if (name.isEmpty()) {
        errno = ENOENT;
        return false;
    }
    const Descriptor folder(::open(nativeName(info.path()).constData(), folderFlags));
    if (!folder.isOpen())
        return false;
    QByteArray newName;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        newName = name + '.' + nativeName(randomSuffix());
        fd = ::openat(folder.get(), newName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    }
    const Descriptor file(fd);
    if (!file.isOpen())
        return false;
    if (writeAll(file.get(), content)
        && ::renameat(folder.get(), newName.constData(), folder.get(), name.constData()) == 0)
        return true;
    const int failure = errno;
    ::unlinkat(folder.get(), newName.constData(), 0);
    errno = failure;
    return false;
}

bool removeFile(const FixedFolder &folder, const QString &name)
{
    const Descriptor opened(folder.open());
    const QByteArray nativeFileName = nativeName(name);
    if (!opened.isOpen() || name.contains('/') || typeOf(opened.get(), nativeFileName) == S_IFDIR)
        return false;
    return ::unlinkat(opened.get(), nativeFileName.constData(), 0) == 0;
}

} // namespace platform
