#include "settings.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QStandardPaths>

#include <memory>
#include <mutex>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

namespace {
QString productFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Velt TS Converter";
}

constexpr int everyWeek = 1;

// Which file lies under a path and when it last changed: a file written or
// replaced since has another stamp. An absent file has the empty stamp.
struct FileStamp {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};

    static FileStamp of(const QString &path)
    {
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            return {};
        return {status.st_dev, status.st_ino, status.st_size, status.st_mtim};
    }
    bool operator==(const FileStamp &other) const
    {
        return device == other.device && inode == other.inode && size == other.size
            && modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

// A link at the settings file's name is replaced by a file of the program's
// own holding what the link's target holds, so that the write that follows
// goes into the program folder and never through the link into its target.
void replaceLinkByOwnCopy(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::lstat(name.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
        return;
    QFile target(path);
    const QByteArray content = target.open(QIODevice::ReadOnly) ? target.readAll() : QByteArray();
    target.close();
    if (::unlink(name.constData()) != 0)
        return;
    // A new file only: should another link take the name meanwhile, nothing is written.
    QFile copy(path);
    if (copy.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        copy.write(content);
}

// A stored value that already says what would be written.
bool holds(const QVariant &stored, const QVariant &value)
{
    return stored.isValid() && stored.typeId() != QMetaType::QStringList && stored.toString() == value.toString();
}

// The settings file of the working directory as last read, for the whole
// program. A read is served from memory while the file is the one that was
// read; a file written by someone else meanwhile, or that of another working
// directory, is read again. Keys the program does not know stay in the file.
class SettingsStore {
public:
    static SettingsStore &instance()
    {
        static SettingsStore store;
        return store;
    }

    QVariant value(const QString &key)
    {
        const std::lock_guard lock(guard);
        return current().value(key);
    }

    // Writes the whole file once for all the values, unless every key holds
    // its value already. A file that cannot be written keeps the values in
    // memory, unreported.
    void setValues(const QList<std::pair<QString, QVariant>> &values)
    {
        const std::lock_guard lock(guard);
        QSettings &file = current();
        bool changed = false;
        for (const auto &[key, value] : values) {
            if (holds(file.value(key), value))
                continue;
            file.setValue(key, value);
            changed = true;
        }
        if (!changed)
            return;
        replaceLinkByOwnCopy(path);
        file.sync();
        stamp = FileStamp::of(path);
    }

private:
    QSettings &current()
    {
        const QString wanted = settingsFileName();
        const FileStamp now = FileStamp::of(wanted);
        if (!file || wanted != path || !(now == stamp)) {
            file.reset(); // before its successor, which then reads the file afresh
            file = std::make_unique<QSettings>(wanted, QSettings::IniFormat);
            path = wanted;
            stamp = now;
        }
        return *file;
    }

    std::mutex guard;
    std::unique_ptr<QSettings> file;
    QString path;
    FileStamp stamp;
};

QVariant stored(const QString &key)
{
    return SettingsStore::instance().value(key);
}

void store(const QString &key, const QVariant &value)
{
    SettingsStore::instance().setValues({{key, value}});
}

// A stored whole number within [lowest, highest]; nothing for a value of
// another kind (text, fraction, list) or out of that range.
std::optional<int> storedNumber(const QString &key, int lowest, int highest)
{
    const QVariant value = stored(key);
    const QString text = value.typeId() == QMetaType::QString ? value.toString().trimmed() : value.toString();
    bool isNumber = false;
    const qlonglong number = text.toLongLong(&isNumber);
    if (!isNumber || number < lowest || number > highest)
        return std::nullopt;
    return int(number);
}

// A stored text that is one non-empty text, else 'fallback' (a list, a byte
// array or another type written by something else included).
QString storedText(const QString &key, const QString &fallback)
{
    const QVariant value = stored(key);
    if (value.typeId() != QMetaType::QString || value.toString().isEmpty())
        return fallback;
    return value.toString();
}

// "true" or "false" (or 1 and 0) as stored, else 'fallback'.
bool storedSwitch(const QString &key, bool fallback)
{
    const QVariant value = stored(key);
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
    return storedText(SettingsKey::Output, QDir::toNativeSeparators(defaultOutputFolder()));
}

void AppSettings::setOutputFolder(const QString &folder)
{
    store(SettingsKey::Output, folder);
}

QString AppSettings::snapshotFolder() const
{
    return storedText(SettingsKey::Snapshot, QDir::toNativeSeparators(defaultSnapshotFolder()));
}

void AppSettings::setSnapshotFolder(const QString &folder)
{
    store(SettingsKey::Snapshot, folder);
}

QString AppSettings::addFolder() const
{
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return storedText(SettingsKey::Folder, QDir::toNativeSeparators(desktop));
}

void AppSettings::setAddFolder(const QString &folder)
{
    store(SettingsKey::Folder, folder);
}

int AppSettings::language() const
{
    return storedNumber(SettingsKey::Language, 0, lastLanguage).value_or(0);
}

void AppSettings::setLanguage(int language)
{
    store(SettingsKey::Language, language);
}

int AppSettings::afterBatch() const
{
    return storedNumber(SettingsKey::AfterBatch, 0, lastAfterBatchAction).value_or(0);
}

void AppSettings::setAfterBatch(int action)
{
    store(SettingsKey::AfterBatch, action);
}

bool AppSettings::updateEnabled() const
{
    return storedSwitch(SettingsKey::UpdateEnabled, true);
}

void AppSettings::setUpdateEnabled(bool enabled)
{
    store(SettingsKey::UpdateEnabled, enabled);
}

int AppSettings::updateCycle() const
{
    return storedNumber(SettingsKey::UpdateCycle, 0, lastUpdateCycle).value_or(everyWeek);
}

bool AppSettings::hasUpdateCycle() const
{
    return storedNumber(SettingsKey::UpdateCycle, 0, lastUpdateCycle).has_value();
}

void AppSettings::setUpdateCycle(int cycle)
{
    store(SettingsKey::UpdateCycle, cycle);
}

std::optional<int> AppSettings::lastUpdateDay() const
{
    return storedNumber(SettingsKey::LastUpdateDay, 1, lastDayOfYear);
}

void AppSettings::setUpdateSchedule(std::optional<int> cycle, std::optional<int> lastCheckDay)
{
    QList<std::pair<QString, QVariant>> values;
    if (cycle)
        values.append({SettingsKey::UpdateCycle, *cycle});
    if (lastCheckDay)
        values.append({SettingsKey::LastUpdateDay, *lastCheckDay});
    SettingsStore::instance().setValues(values);
}

QString AppSettings::shutdownCommand() const
{
    const QVariant value = stored(SettingsKey::ShutdownCommand);
    return value.typeId() == QMetaType::QString ? value.toString() : QStringLiteral("systemctl poweroff");
}

QString AppSettings::updateHost() const
{
    return storedText(SettingsKey::UpdateHost, QString());
}

QString AppSettings::homePage() const
{
    return storedText(SettingsKey::HomePage, QString());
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
