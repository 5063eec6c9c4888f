#include "regularfile.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

FoundKind kindOf(mode_t mode)
{
    if (S_ISREG(mode))
        return FoundKind::RegularFile;
    return S_ISDIR(mode) ? FoundKind::Folder : FoundKind::OtherKind;
}

// Opens for reading the file that the lookup 'found' holds, through the
// lookup's own entry in /proc: never another file put under its name since.
int openFound(int found)
{
    const std::string throughLookup = "/proc/self/fd/" + std::to_string(found);
    return ::open(throughLookup.c_str(), O_RDONLY | O_CLOEXEC);
}

} // namespace

OpenedFile openRegularFile(const char *path)
{
    OpenedFile opened;
    // O_PATH finds what the name leads to without opening it.
    const int found = ::open(path, O_PATH | O_CLOEXEC);
    if (found < 0) {
        opened.error = errno;
        return opened;
    }
    struct stat status {};
    if (::fstat(found, &status) != 0) {
        opened.error = errno;
    } else {
        opened.found = kindOf(status.st_mode);
        if (opened.found == FoundKind::RegularFile) {
            opened.descriptor = openFound(found);
            opened.error = opened.isOpen() ? 0 : errno;
        }
    }
    ::close(found);
    return opened;
}

} // namespace platform
