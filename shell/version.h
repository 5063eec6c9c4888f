#pragma once
#include <QString>

// The program's name, shown by the splash and the about dialog.
inline QString productName()
{
    return QStringLiteral("Velt TS Converter");
}

// The running version, shown in the about dialog and handed to the updater.
inline QString programVersion()
{
    return QStringLiteral(APP_VERSION);
}
