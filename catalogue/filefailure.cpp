/*
 * Turns a failed file operation into a short phrase for the user. The commonest error numbers get
 * phrases translated in the ComboBox context, and any other number gets the system's own message.
 * An opening failure first looks at what was found at the path.
 */
#include "filefailure.h"

#include "platform/regularfile/regularfile.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

namespace {
QString folderInItsPlace()
{
    return QCoreApplication::translate("ComboBox", "a folder stands in its place");
}
}

// The commonest causes in the user's language; any other in the system's words.
QString fileFailureReason(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("ComboBox", "access is denied");
    case EISDIR:
        return folderInItsPlace();
    case EROFS:
        return QCoreApplication::translate("ComboBox", "the drive is read-only");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("ComboBox", "the drive is full");
    default:
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}

QString openingFailureReason(const platform::OpenedFile &opened)
{
    // A missing path, or a regular file that still failed to open, falls through to the error
    // number.
    switch (opened.found) {
    case platform::FoundKind::Folder:
        return folderInItsPlace();
    case platform::FoundKind::OtherKind:
        return QCoreApplication::translate("ComboBox", "it is not a regular file");
    case platform::FoundKind::Nothing:
    case platform::FoundKind::RegularFile:
        break;
    }
    return fileFailureReason(opened.error);
}
