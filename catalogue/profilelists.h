#pragma once
// The recently used and the user-defined profile lists of a profiles folder
// ("recentused.xml", "userdefined.xml") and the user profile files they name.
// Every reading and writing of these files goes through here; the choosers
// keep their catalogues in step with what was done.
#include "catalogue/profilelistfile.h"

#include <QList>
#include <QString>
#include <QStringList>

// A list file as read: nothing to load when it was missing or unreadable.
struct ProfileListRead {
    bool loadable = false;
    QString groupKey;
    QList<ProfileListEntry> entries;
};

class ProfileLists {
public:
    // 'profilesFolder' ends in "/".
    explicit ProfileLists(const QString &profilesFolder);

    ProfileListRead recent() const;
    ProfileListRead defined() const;
    // The recent list as read, its file cut to the entries it may keep.
    ProfileListRead cutRecent() const;

    // The picked profile heads the recent list file, once.
    bool recordPick(const ProfileListEntry &picked);
    // The user profile 'created', a copy of the file of 'source', heads the
    // user-defined list and the recent one. Nothing stays made when its file
    // exists, cannot be copied, or the user-defined list cannot be written.
    bool createDefined(const ProfileListEntry &source, const ProfileListEntry &created);
    // The user profile 'name' leaves both list files; its file goes.
    bool removeDefined(const QString &name);
    // The names the recent list file holds for 'profileFile'.
    QStringList recentNamesOf(const QString &profileFile) const;
    // The profiles 'names' leave the recent list file.
    bool removeRecent(const QStringList &names);

    // Why the last operation failed.
    QString error() const { return lastError; }

private:
    ProfileListRead readList(ProfileListFile file) const;
    bool failWith(const QString &error);

    QString folder;
    QString lastError;
};
