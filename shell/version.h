#pragma once
#include <QString>

// The running version, shown in the about dialog and handed to the updater.
inline QString programVersion()
{
    return QStringLiteral(APP_VERSION);
}
