#pragma once
// Names of user-defined profiles, which become file names in the profiles folder.
#include <QString>

// The name as it is used: without blanks at its ends.
QString trimmedProfileName(const QString &name);

// A name that can become a file of its own in the profiles folder: not empty,
// at most maxProfileNameLength characters, no "/" or "\", not ".." and no
// leading ".", no control characters. Checked on the trimmed name.
bool isSafeProfileName(const QString &name);
constexpr int maxProfileNameLength = 64;

// What a name refused by isSafeProfileName may not be, for the user.
QString unsafeProfileNameText();

// The file of a user-defined profile: the name with ".user.xml".
QString userProfileFileName(const QString &name);

// A file name that the user-defined profile operations may delete: a bare
// name in the profiles folder ending in ".user.xml".
bool isUserProfileFileName(const QString &fileName);
