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

bool isSafeProfileName(const QString &name)
{
    const QString trimmed = trimmedProfileName(name);
    return !trimmed.isEmpty() && trimmed.size() <= maxProfileNameLength && !trimmed.startsWith('.')
        && !holdsPathOrControlCharacter(trimmed);
}

QString unsafeProfileNameText()
{
    return QCoreApplication::translate("ComboBox",
                                       "A profile name cannot be empty, start with \".\", hold \"/\", \"\\\" or "
                                       "control characters, or be longer than %1 characters.")
        .arg(maxProfileNameLength);
}

QString userProfileFileName(const QString &name)
{
    return trimmedProfileName(name) + userProfileEnding;
}

bool isUserProfileFileName(const QString &fileName)
{
    return fileName.endsWith(userProfileEnding) && fileName.size() > userProfileEnding.size()
        && !fileName.startsWith('.') && !holdsPathOrControlCharacter(fileName);
}
