#pragma once
// While one lives, the calling thread meets file permissions as any user
// does, the superuser too: the capabilities that pass them by leave the
// thread's effective set, and come back when it goes. Nothing changes for a
// user who has none of them.
#include <QDir>
#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class PermissionsBindRoot {
public:
    PermissionsBindRoot()
    {
        if (::syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct bound[2] = {saved[0], saved[1]};
        bound[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        changed = ::syscall(SYS_capset, &header, bound) == 0;
    }
    ~PermissionsBindRoot()
    {
        if (changed)
            ::syscall(SYS_capset, &header, saved);
    }
    PermissionsBindRoot(const PermissionsBindRoot &) = delete;
    PermissionsBindRoot &operator=(const PermissionsBindRoot &) = delete;

private:
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct saved[2]{};
    bool changed = false;
};

// Blocks 'path' as a test needs it: "folder" puts a folder in place of the
// file, "unreadable" takes every permission off it, "read-only" leaves a
// folder readable and searchable only. Holds for the superuser only while a
// PermissionsBindRoot lives. Returns whether it could.
inline bool blockPath(const QString &path, const QString &how)
{
    if (how == "folder") {
        QFile::remove(path);
        return QDir().mkdir(path);
    }
    return QFile::setPermissions(path, how == "unreadable" ? QFileDevice::Permissions()
                                                           : QFileDevice::ReadOwner | QFileDevice::ExeOwner);
}
