#include "profilelists.h"

#include "filefailure.h"
#include "model.h"
#include "profilename.h"
#include "profileroles.h"
#include "platform/ownfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardItem>
#include <cerrno>
#include <map>
#include <memory>

namespace {
// Why the new profile file 'target' cannot be made in its folder.
QString folderRefusalText(const QString &target)
{
    const QString reason = fileFailureReason(errno);
    return QCoreApplication::translate("ComboBox", "No new profile can be saved in the folder %1: %2.\nMake sure "
                                                   "you may write in that folder and that its drive has room.")
        .arg(QDir::toNativeSeparators(QFileInfo(target).path()), reason);
}

ProfileListRead listRead(const ProfileListFile &file, ProfileListFile::ReadResult result)
{
    if (result == ProfileListFile::ReadResult::Unreadable)
        return {};
    if (result == ProfileListFile::ReadResult::NotFound)
        return {true, file.groupKey(), {}};
    return {true, file.groupKey(), file.entries()};
}
}

ProfileListEntry listEntryOf(const QStandardItem &entry)
{
    return {entry.data(Qt::DisplayRole).toString(), entry.data(ProfileRole::IconName).toString(),
            entry.data(ProfileRole::Description).toString(), entry.data(ProfileRole::ProfileFile).toString()};
}

ProfileLists &ProfileLists::ofFolder(const QString &profilesFolder)
{
    static std::map<QString, std::unique_ptr<ProfileLists>> stores;
    std::unique_ptr<ProfileLists> &store = stores[profilesFolder];
    if (!store)
        store.reset(new ProfileLists(profilesFolder));
    return *store;
}

ProfileLists::ProfileLists(const QString &profilesFolder)
    : folder(profilesFolder)
{
}

bool ProfileLists::failWith(const QString &error)
{
    lastError = error;
    return false;
}

ProfileListRead ProfileLists::readList(ProfileListFile file)
{
    const ProfileListFile::ReadResult result = file.read();
    return toldRead(file, result);
}

// A file set aside while being read is told as a change.
ProfileListRead ProfileLists::toldRead(const ProfileListFile &file, ProfileListFile::ReadResult result)
{
    if (result == ProfileListFile::ReadResult::SetAside)
        emit changed();
    return listRead(file, result);
}

ProfileListRead ProfileLists::recent()
{
    return readList(recentListFile(folder));
}

ProfileListRead ProfileLists::defined()
{
    return readList(definedListFile(folder));
}

ProfileListRead ProfileLists::cutRecent()
{
    ProfileListFile file = recentListFile(folder);
    const ProfileListFile::ReadResult result = file.read();
    if (result == ProfileListFile::ReadResult::Read
        && (file.keepFirst(Model::recentLimit) > 0 || file.hasEntriesLeftUnread()))
        file.write();
    return toldRead(file, result);
}

bool ProfileLists::recordPick(const ProfileListEntry &picked)
{
    ProfileListFile file = recentListFile(folder);
    if (file.read() == ProfileListFile::ReadResult::Unreadable)
        return failWith(file.errorText());
    file.removeEntries(picked.text);
    file.prepend(picked);
    if (!file.write())
        return failWith(file.errorText());
    emit changed();
    return true;
}

// The texts keep the chooser's translations.
bool ProfileLists::createDefined(const ProfileListEntry &source, const QString &name)
{
    if (source.profileFile.isEmpty())
        return failWith(QCoreApplication::translate("ComboBox", "There is no profile to start from."));
    if (!isSafeProfileName(name))
        return failWith(unsafeProfileNameText());
    const QString profileName = trimmedProfileName(name);
    const ProfileListEntry created{profileName, source.iconName, source.description, userProfileFileName(profileName)};
    const QString target = folder + created.profileFile;
    if (QFile::exists(target))
        return failWith(
            QCoreApplication::translate("ComboBox", "A profile file named %1 exists already.").arg(created.profileFile));
    QFile sourceFile(folder + source.profileFile);
    if (source.profileFile.contains('/') || !sourceFile.open(QIODevice::ReadOnly))
        return failWith(
            QCoreApplication::translate("ComboBox", "The profile %1 cannot be copied.").arg(source.profileFile));
    // Never made through a link at its name.
    if (!platform::writeNewFile(target, sourceFile.readAll()))
        return failWith(folderRefusalText(target));

    ProfileListFile definedList = definedListFile(folder);
    if (definedList.read() == ProfileListFile::ReadResult::Unreadable) {
        QFile::remove(target);
        return failWith(definedList.errorText());
    }
    definedList.prepend(created);
    if (!definedList.write()) {
        QFile::remove(target);
        return failWith(definedList.errorText());
    }
    ProfileListFile recentList = recentListFile(folder);
    if (recentList.read() != ProfileListFile::ReadResult::Unreadable) {
        recentList.prepend(created);
        recentList.write();
    }
    emit changed();
    return true;
}

bool ProfileLists::removeDefined(const QString &name)
{
    ProfileListFile definedList = definedListFile(folder);
    const ProfileListFile::ReadResult read = definedList.read();
    if (read == ProfileListFile::ReadResult::Unreadable)
        return failWith(definedList.errorText());
    if (read != ProfileListFile::ReadResult::Read)
        return failWith(QCoreApplication::translate("ComboBox", "The list of user-defined profiles cannot be read."));
    QStringList profileFiles;
    for (const ProfileListEntry &entry : definedList.entries()) {
        if (entry.text == name)
            profileFiles << entry.profileFile;
    }
    definedList.removeEntries(name);
    if (!definedList.write())
        return failWith(definedList.errorText());
    const bool removed = removeRecent({name});
    if (removed) {
        for (const QString &fileName : std::as_const(profileFiles)) {
            if (isUserProfileFileName(fileName))
                QFile::remove(folder + fileName);
        }
    }
    emit changed();
    return removed;
}

bool ProfileLists::forgetProfile(const QString &profileFile)
{
    const QStringList names = recentNamesOf(profileFile);
    const bool removed = removeRecent(names);
    emit profileForgotten(profileFile, names);
    return removed;
}

QStringList ProfileLists::recentNamesOf(const QString &profileFile)
{
    QStringList names;
    for (const ProfileListEntry &entry : recent().entries) {
        if (entry.profileFile == profileFile)
            names << entry.text;
    }
    return names;
}

bool ProfileLists::removeRecent(const QStringList &names)
{
    ProfileListFile file = recentListFile(folder);
    if (file.read() != ProfileListFile::ReadResult::Read)
        return true;
    int removed = 0;
    for (const QString &name : names)
        removed += file.removeEntries(name);
    return removed == 0 || file.write() || failWith(file.errorText());
}
