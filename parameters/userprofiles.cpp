/*
 * Checks names for user-defined profiles and makes or renames those profiles through the list
 * store. Each name is checked against both the catalogue and the profiles folder. create checks
 * the name itself, so no prior nameProblem call is needed. rename builds on create and removes the
 * old profile only after checking the new one. fail records each failure's message for error().
 */
#include "userprofiles.h"

#include "catalogue/model.h"
#include "catalogue/profilelists.h"
#include "catalogue/profilename.h"
#include "catalogue/profileroles.h"
#include "catalogue/programfolders.h"

#include <QFile>
#include <QStandardItem>

UserProfiles::UserProfiles(ProfileLists &lists, const Model &catalogue)
    : lists(lists)
    , catalogue(catalogue)
{
}

// Whether the catalogue's group lists a profile, with its file, under this name.
bool UserProfiles::isListed(const QString &groupKey, const QString &name) const
{
    for (const std::shared_ptr<ProfileEntry> &entry : catalogue.entries(groupKey)) {
        // An entry without a profile file does not count, so an entry with the same text but no
        // file does not block the name.
        if (entry->text() == name && !entry->data(ProfileRole::ProfileFile).toString().isEmpty())
            return true;
    }
    return false;
}

std::optional<PickedProfile> UserProfiles::fail(const QString &error)
{
    lastError = error;
    return std::nullopt;
}

QString UserProfiles::nameProblem(const QString &name) const
{
    if (name.trimmed().isEmpty())
        return tr("Your input is empty, please enter again!");
    if (!isSafeProfileName(name))
        return unsafeProfileNameText();
    const QString profileName = trimmedProfileName(name);
    // The name as trimmedProfileName gives it is refused when the catalogue lists it or its user
    // profile file already exists, even if that file is in no list.
    if (isListed(GroupKey::All, profileName) || QFile::exists(profilesFolder() + userProfileFileName(profileName)))
        return tr("Your input name already exists,please enter again!");
    return QString();
}

std::optional<PickedProfile> UserProfiles::create(const PickedProfile &source, const QString &name)
{
    const QString problem = nameProblem(name);
    if (!problem.isEmpty())
        return fail(problem);
    if (!lists.createDefined({source.name, source.iconName, source.description, source.fileName}, name))
        return fail(lists.error());
    const QString profileName = trimmedProfileName(name);
    return PickedProfile{profileName, source.description, source.picture, source.iconName,
                         userProfileFileName(profileName)};
}

std::optional<PickedProfile> UserProfiles::rename(const PickedProfile &shown, const QString &name)
{
    const std::optional<PickedProfile> renamed = create(shown, name);
    if (!renamed)
        return std::nullopt;
    // The store's success is not taken on its word: the new file and its user-defined entry must
    // both exist before the old profile is removed.
    if (!QFile::exists(profilesFolder() + renamed->fileName) || !isListed(GroupKey::UserDefined, renamed->name))
        return fail(tr("The profile \"%1\" could not be made; \"%2\" stays as it was.").arg(renamed->name, shown.name));
    if (!lists.removeDefined(shown.name))
        return fail(tr("The profile \"%1\" was made, but \"%2\" could not be removed: %3")
                        .arg(renamed->name, shown.name, lists.error()));
    return renamed;
}
