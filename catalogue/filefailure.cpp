#include "filefailure.h"

#include <QCoreApplication>

#include <cerrno>
#include <cstring>

// The commonest causes in the user's language; any other in the system's words.
QString fileFailureReason(int errorNumber)
{
    switch (errorNumber) {
    case EACCES:
    case EPERM:
        return QCoreApplication::translate("ComboBox", "access is denied");
    case EISDIR:
        return QCoreApplication::translate("ComboBox", "a folder stands in its place");
    case EROFS:
        return QCoreApplication::translate("ComboBox", "the drive is read-only");
    case ENOSPC:
    case EDQUOT:
        return QCoreApplication::translate("ComboBox", "the drive is full");
    default:
        return QString::fromLocal8Bit(std::strerror(errorNumber));
    }
}
