#include "settings.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString productFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Velt TS Converter";
}

constexpr int everyWeek = 1;

bool isDayOfYear(int day)
{
    return day >= 1 && day <= 366;
}
}

QString settingsFileName()
{
    return QStringLiteral("zozidezor.ini");
}

SettingsFile::SettingsFile()
    : QSettings(settingsFileName(), QSettings::IniFormat)
{
}

QString AppSettings::outputFolder() const
{
    return file.value(SettingsKey::Output, QDir::toNativeSeparators(defaultOutputFolder())).toString();
}

void AppSettings::setOutputFolder(const QString &folder)
{
    file.setValue(SettingsKey::Output, folder);
}

QString AppSettings::snapshotFolder() const
{
    return file.value(SettingsKey::Snapshot, QDir::toNativeSeparators(defaultSnapshotFolder())).toString();
}

void AppSettings::setSnapshotFolder(const QString &folder)
{
    file.setValue(SettingsKey::Snapshot, folder);
}

QString AppSettings::addFolder() const
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return file.value(SettingsKey::Folder, QDir::toNativeSeparators(desktop)).toString();
}

void AppSettings::setAddFolder(const QString &folder)
{
    file.setValue(SettingsKey::Folder, folder);
}

int AppSettings::language() const
{
    return file.value(SettingsKey::Language).toInt();
}

void AppSettings::setLanguage(int language)
{
    file.setValue(SettingsKey::Language, language);
}

int AppSettings::afterBatch() const
{
    return file.value(SettingsKey::AfterBatch, 0).toInt();
}

void AppSettings::setAfterBatch(int action)
{
    file.setValue(SettingsKey::AfterBatch, action);
}

bool AppSettings::updateEnabled() const
{
    return file.value(SettingsKey::UpdateEnabled, true).toBool();
}

void AppSettings::setUpdateEnabled(bool enabled)
{
    file.setValue(SettingsKey::UpdateEnabled, enabled);
}

int AppSettings::updateCycle() const
{
    return file.value(SettingsKey::UpdateCycle, everyWeek).toInt();
}

bool AppSettings::hasUpdateCycle() const
{
    return file.contains(SettingsKey::UpdateCycle);
}

void AppSettings::setUpdateCycle(int cycle)
{
    file.setValue(SettingsKey::UpdateCycle, cycle);
}

std::optional<int> AppSettings::lastUpdateDay() const
{
    bool isNumber = false;
    const int day = file.value(SettingsKey::LastUpdateDay).toInt(&isNumber);
    if (!isNumber || !isDayOfYear(day))
        return std::nullopt;
    return day;
}

void AppSettings::setLastUpdateDay(int dayOfYear)
{
    file.setValue(SettingsKey::LastUpdateDay, dayOfYear);
}

QString AppSettings::shutdownCommand() const
{
    return file.value(SettingsKey::ShutdownCommand, QStringLiteral("systemctl poweroff")).toString();
}

QString AppSettings::updateHost() const
{
    return file.value(SettingsKey::UpdateHost).toString();
}

QString AppSettings::homePage() const
{
    return file.value(SettingsKey::HomePage).toString();
}

QString defaultOutputFolder()
{
    return productFolder() + "/output";
}

QString defaultSnapshotFolder()
{
    return productFolder() + "/snap";
}

QString folderWithTrailingSeparator(const QString &folder)
{
    return folder.endsWith('/') ? folder : folder + '/';
}

int savedLanguage()
{
    return AppSettings().language();
}

QString updateDownloadFolder()
{
    return QDir::tempPath() + "/veltTmp";
}

QString updateDownloadFile()
{
    return updateDownloadFolder() + "/velt-video-converter";
}
