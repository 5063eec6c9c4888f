#include "profilename.h"

#include <QCoreApplication>

namespace {
const QString userProfileEnding = QStringLiteral(".user.xml");

bool holdsPathOrControlCharacter(const QString &text)
{
    for (const QChar character : text) {
        if (character == '/' || character == '\\' || character.category() == QChar::Other_Control)
            return true;
    }
    return false;
}
}

QString trimmedProfileName(const QString &name)
{
    return name.trimmed();
}

bool isProfileFileName(const QString &fileName)
{
    return !fileName.isEmpty() && !fileName.startsWith('.') && !fileName.contains(QLatin1String(".."))
        && !holdsPathOrControlCharacter(fileName);
}

bool isSafeProfileName(const QString &name)
{
    const QString trimmed = trimmedProfileName(name);
    return !trimmed.isEmpty() && trimmed.size() <= maxProfileNameLength
        && isProfileFileName(userProfileFileName(trimmed));
}

QString unsafeProfileNameText()
{
    return QCoreApplication::translate("ComboBox",
                                       "A profile name cannot be empty, start or end with \".\", hold \"..\", "
                                       "\"/\", \"\\\" or control characters, or be longer than %1 characters.")
        .arg(maxProfileNameLength);
}

QString userProfileFileName(const QString &name)
{
    return trimmedProfileName(name) + userProfileEnding;
}

bool isUserProfileFileName(const QString &fileName)
{
    return fileName.endsWith(userProfileEnding) && fileName.size() > userProfileEnding.size()
        && isProfileFileName(fileName);
}
