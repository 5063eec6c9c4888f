#include "userprofiles.h"

#include "catalogue/combobox.h"
#include "catalogue/model.h"
#include "catalogue/profilename.h"
#include "catalogue/profileroles.h"
#include "catalogue/programfolders.h"

#include <QFile>

UserProfiles::UserProfiles(ComboBox *chooser)
    : chooser(chooser)
{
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
    if (chooser->hasProfile(profileName) || QFile::exists(profilesFolder() + userProfileFileName(profileName)))
        return tr("Your input name already exists,please enter again!");
    return QString();
}

std::optional<PickedProfile> UserProfiles::create(const PickedProfile &source, const QString &name)
{
    const QString problem = nameProblem(name);
    if (!problem.isEmpty())
        return fail(problem);
    // The chooser makes the new profile from its newest recent one.
    chooser->catalogueModel()->addRecentItem(GroupKey::Recent, source.name, source.description, source.picture,
                                             source.iconName, source.fileName);
    if (!chooser->updatedefined(name))
        return fail(chooser->listFileError());
    const QString profileName = trimmedProfileName(name);
    return PickedProfile{profileName, source.description, source.picture, source.iconName,
                         userProfileFileName(profileName)};
}

std::optional<PickedProfile> UserProfiles::rename(const PickedProfile &shown, const QString &name)
{
    const std::optional<PickedProfile> renamed = create(shown, name);
    if (!renamed)
        return std::nullopt;
    if (!QFile::exists(profilesFolder() + renamed->fileName) || chooser->isNotDefined(renamed->name))
        return fail(tr("The profile \"%1\" could not be made; \"%2\" stays as it was.").arg(renamed->name, shown.name));
    if (!chooser->removedefined())
        return fail(tr("The profile \"%1\" was made, but \"%2\" could not be removed: %3")
                        .arg(renamed->name, shown.name, chooser->listFileError()));
    return renamed;
}
