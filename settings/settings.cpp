#include "settings.h"

#include <QDir>
#include <QStandardPaths>

namespace {
QString productFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Velt TS Converter";
}

constexpr int everyWeek = 1;

// A stored whole number within [lowest, highest]; nothing for a value of
// another kind (text, fraction, list) or out of that range.
std::optional<int> storedNumber(const QSettings &file, const QString &key, int lowest, int highest)
{
    const QVariant value = file.value(key);
    const QString text = value.typeId() == QMetaType::QString ? value.toString().trimmed() : value.toString();
    bool isNumber = false;
    const qlonglong number = text.toLongLong(&isNumber);
    if (!isNumber || number < lowest || number > highest)
        return std::nullopt;
    return int(number);
}

// A stored text that is one non-empty text, else 'fallback' (a list, a byte
// array or another type written by something else included).
QString storedText(const QSettings &file, const QString &key, const QString &fallback)
{
    const QVariant value = file.value(key);
    if (value.typeId() != QMetaType::QString || value.toString().isEmpty())
        return fallback;
    return value.toString();
}

// "true" or "false" (or 1 and 0) as stored, else 'fallback'.
bool storedSwitch(const QSettings &file, const QString &key, bool fallback)
{
    const QVariant value = file.value(key);
    if (value.typeId() == QMetaType::Bool)
        return value.toBool();
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return fallback;
}

constexpr int lastLanguage = 4;
constexpr int lastAfterBatchAction = 1;
constexpr int lastUpdateCycle = 2;
constexpr int lastDayOfYear = 366;
}

QString settingsFileName()
{
    // Made absolute here: with the working directory gone (removed while the
    // program runs) Qt would take "/" for it; the name is then empty, and
    // nothing is read or written.
    const QString programFolder = QDir::currentPath();
    return programFolder.isEmpty() ? QString() : programFolder + QStringLiteral("/zozidezor.ini");
}

SettingsFile::SettingsFile()
    : QSettings(settingsFileName(), QSettings::IniFormat)
{
}

QString AppSettings::outputFolder() const
{
    return storedText(file, SettingsKey::Output, QDir::toNativeSeparators(defaultOutputFolder()));
}

void AppSettings::setOutputFolder(const QString &folder)
{
    file.setValue(SettingsKey::Output, folder);
}

QString AppSettings::snapshotFolder() const
{
    return storedText(file, SettingsKey::Snapshot, QDir::toNativeSeparators(defaultSnapshotFolder()));
}

void AppSettings::setSnapshotFolder(const QString &folder)
{
    file.setValue(SettingsKey::Snapshot, folder);
}

QString AppSettings::addFolder() const
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return storedText(file, SettingsKey::Folder, QDir::toNativeSeparators(desktop));
}

void AppSettings::setAddFolder(const QString &folder)
{
    file.setValue(SettingsKey::Folder, folder);
}

int AppSettings::language() const
{
    return storedNumber(file, SettingsKey::Language, 0, lastLanguage).value_or(0);
}

void AppSettings::setLanguage(int language)
{
    file.setValue(SettingsKey::Language, language);
}

int AppSettings::afterBatch() const
{
    return storedNumber(file, SettingsKey::AfterBatch, 0, lastAfterBatchAction).value_or(0);
}

void AppSettings::setAfterBatch(int action)
{
    file.setValue(SettingsKey::AfterBatch, action);
}

bool AppSettings::updateEnabled() const
{
    return storedSwitch(file, SettingsKey::UpdateEnabled, true);
}

void AppSettings::setUpdateEnabled(bool enabled)
{
    file.setValue(SettingsKey::UpdateEnabled, enabled);
}

int AppSettings::updateCycle() const
{
    return storedNumber(file, SettingsKey::UpdateCycle, 0, lastUpdateCycle).value_or(everyWeek);
}

bool AppSettings::hasUpdateCycle() const
{
    return storedNumber(file, SettingsKey::UpdateCycle, 0, lastUpdateCycle).has_value();
}

void AppSettings::setUpdateCycle(int cycle)
{
    file.setValue(SettingsKey::UpdateCycle, cycle);
}

std::optional<int> AppSettings::lastUpdateDay() const
{
    return storedNumber(file, SettingsKey::LastUpdateDay, 1, lastDayOfYear);
}

void AppSettings::setLastUpdateDay(int dayOfYear)
{
    file.setValue(SettingsKey::LastUpdateDay, dayOfYear);
}

QString AppSettings::shutdownCommand() const
{
    const QVariant value = file.value(SettingsKey::ShutdownCommand);
    return value.typeId() == QMetaType::QString ? value.toString() : QStringLiteral("systemctl poweroff");
}

QString AppSettings::updateHost() const
{
    return storedText(file, SettingsKey::UpdateHost, QString());
}

QString AppSettings::homePage() const
{
    return storedText(file, SettingsKey::HomePage, QString());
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
