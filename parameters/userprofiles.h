#pragma once
// Making and renaming the user-defined profiles of the settings dialog: the
// list files and the profile files of the profiles folder, changed through its
// list store, beside the catalogue a chooser shows them in.
#include "parameters/pickedprofile.h"

#include <QCoreApplication>
#include <QString>
#include <optional>

class Model;
class ProfileLists;

class UserProfiles {
    Q_DECLARE_TR_FUNCTIONS(UserProfiles)
public:
    // 'catalogue' follows 'lists'.
    UserProfiles(ProfileLists &lists, const Model &catalogue);

    // Why 'name' cannot name a new profile, for the user; empty when it can.
    QString nameProblem(const QString &name) const;

    // The user profile 'name' made from 'source': a copy of its file, with its
    // description and icon. Nothing when it could not be made; error() tells why.
    std::optional<PickedProfile> create(const PickedProfile &source, const QString &name);

    // 'shown', a user profile, under the name 'name'. The
    // new profile is made first; the old one goes only once the new one's file
    // and list entry exist. Nothing, with error(), when the new profile could
    // not be made or the old one could not be removed.
    std::optional<PickedProfile> rename(const PickedProfile &shown, const QString &name);

    QString error() const { return lastError; }

private:
    std::optional<PickedProfile> fail(const QString &error);

    bool isListed(const QString &groupKey, const QString &name) const;

    ProfileLists &lists;
    const Model &catalogue;
    QString lastError;
};
