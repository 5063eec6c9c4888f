#pragma once
// The recently used and the user-defined profile lists of a profiles folder
// ("recentused.xml", "userdefined.xml") and the user profile files they name.
// Every reading and writing of these files goes through the folder's one
// store, which tells the choosers showing the lists when they changed.
#include "catalogue/profilelistfile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QStandardItem;

// A list file as read: nothing to load when it was unreadable; a missing
// file is an empty list.
struct ProfileListRead {
    bool loadable = false;
    QString groupKey;
    QList<ProfileListEntry> entries;
};

// The list entry of a catalogue entry.
ProfileListEntry listEntryOf(const QStandardItem &entry);

class ProfileLists : public QObject {
    Q_OBJECT

public:
    // The store of 'profilesFolder' (ending in "/"), made on first use and
    // kept for the process.
    static ProfileLists &ofFolder(const QString &profilesFolder);

    // A damaged file met while reading is set aside, which is a change.
    ProfileListRead recent();
    ProfileListRead defined();
    // The recent list as read, its file cut to the entries it may keep.
    ProfileListRead cutRecent();

    // The picked profile heads the recent list file, once.
    bool recordPick(const ProfileListEntry &picked);
    // The user profile 'name', a copy of the file of 'source', heads the
    // user-defined list and the recent one. Nothing stays made when the name
    // is refused, its file exists, cannot be copied, or the user-defined list
    // cannot be written.
    bool createDefined(const ProfileListEntry &source, const QString &name);
    // The user profile 'name' leaves both list files; its file goes.
    bool removeDefined(const QString &name);
    // A profile whose file cannot be read leaves the recent list file, and
    // every chooser is told to let it go.
    bool forgetProfile(const QString &profileFile);

    // Why the last operation failed.
    QString error() const { return lastError; }

signals:
    // The list files changed: the choosers read them again.
    void changed();
    // The profile of 'profileFile', listed as 'names' in the recent list file
    // before, is to leave every catalogue.
    void profileForgotten(const QString &profileFile, const QStringList &names);

private:
    explicit ProfileLists(const QString &profilesFolder);

    ProfileListRead readList(ProfileListFile file);
    ProfileListRead toldRead(const ProfileListFile &file, ProfileListFile::ReadResult result);
    QStringList recentNamesOf(const QString &profileFile);
    bool removeRecent(const QStringList &names);
    bool failWith(const QString &error);

    QString folder;
    QString lastError;
};
