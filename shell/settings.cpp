#include "settings.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString productFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Velt TS Converter";
}
}

QString settingsFileName()
{
    return QStringLiteral("zozidezor.ini");
}

AppSettings::AppSettings()
    : QSettings(settingsFileName(), QSettings::IniFormat)
{
}

QString defaultOutputFolder()
{
    return productFolder() + "/output";
}

QString defaultSnapshotFolder()
{
    return productFolder() + "/snap";
}

QString defaultAddFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString defaultShutdownCommand()
{
    return QStringLiteral("systemctl poweroff");
}

QString folderWithTrailingSeparator(const QString &folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
}

int savedLanguage()
{
    return AppSettings().value(SettingsKey::Language).toInt();
}

QString updateDownloadFolder()
{
    return QDir::tempPath() + "/veltTmp";
}

QString updateDownloadFile()
{
    return updateDownloadFolder() + "/velt-video-converter";
}

