#pragma once
// Names of user-defined profiles, which become file names in the profiles folder.
#include <QString>

// The name as it is used: without blanks at its ends.
QString trimmedProfileName(const QString &name);

// A bare file name of the profiles folder that a profile may be read from:
// not empty, no "/" or "\", no "..", no leading ".", no control characters.
// The profile reader refuses every other name.
bool isProfileFileName(const QString &fileName);

// A name whose user profile file the reader takes (isProfileFileName), of at
// most maxProfileNameLength characters. Checked on the trimmed name, so a name
// ending in "." (its file would hold "..") is refused as one holding "..".
bool isSafeProfileName(const QString &name);
constexpr int maxProfileNameLength = 64;

// What a name refused by isSafeProfileName may not be, for the user.
QString unsafeProfileNameText();

// The file of a user-defined profile: the name with ".user.xml".
QString userProfileFileName(const QString &name);

// A file name that the user-defined profile operations may delete: a profile
// file name ending in ".user.xml".
bool isUserProfileFileName(const QString &fileName);
