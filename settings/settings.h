#pragma once
// The settings file zozidezor.ini in the working directory (the program folder).
// The program reads and writes it through AppSettings, which holds each key's
// default in one place. The file is read once and its keys served from memory
// while it stays as read; a value is written at once, and only when it changes.
#include <QSettings>
#include <QString>
#include <optional>

// The keys as the file stores them.
namespace SettingsKey {
inline const QString Output = QStringLiteral("/config/Output");
inline const QString Snapshot = QStringLiteral("/config/Snapshot");
inline const QString Folder = QStringLiteral("/config/folder");
inline const QString Language = QStringLiteral("/config/Language");
inline const QString AfterBatch = QStringLiteral("/config/down");
inline const QString UpdateEnabled = QStringLiteral("/config/update1");
inline const QString UpdateCycle = QStringLiteral("/config/update2");
inline const QString LastUpdateDay = QStringLiteral("/config/data");
// How to shut the computer down, where to look for updates, the home page.
inline const QString ShutdownCommand = QStringLiteral("/config/shutdownCommand");
inline const QString UpdateHost = QStringLiteral("/config/updateHost");
inline const QString HomePage = QStringLiteral("/config/homePage");
}

// "zozidezor.ini" in the working directory, "" when that cannot be found.
QString settingsFileName();

// The file itself, key by key, in INI format, read afresh by each object.
class SettingsFile : public QSettings {
public:
    SettingsFile();
};

// Every setting with its type, its range and its default. A stored value of
// another kind (a list where a text belongs, a text where a number belongs),
// out of its key's range or unreadable reads as that key's default.
class AppSettings {
public:
    // The output folder; <Documents>/Velt TS Converter/output when unset.
    QString outputFolder() const;
    void setOutputFolder(const QString &folder);
    // The snapshot folder; <Documents>/Velt TS Converter/snap when unset.
    QString snapshotFolder() const;
    void setSnapshotFolder(const QString &folder);
    // Where the add dialogs open; the desktop folder when unset.
    QString addFolder() const;
    void setAddFolder(const QString &folder);
    // The interface language: 1 English, 2 German, 3 French, 4 Japanese, 0 none.
    int language() const;
    void setLanguage(int language);
    // What follows a batch: 0 nothing (the default), 1 shutting the computer down.
    int afterBatch() const;
    void setAfterBatch(int action);
    bool shutsDownAfterBatch() const { return afterBatch() == 1; }
    // The automatic update check; on unless switched off.
    bool updateEnabled() const;
    void setUpdateEnabled(bool enabled);
    // The update cycle: 0 every day, 1 every week (shown when unset), 2 every month.
    int updateCycle() const;
    bool hasUpdateCycle() const;
    void setUpdateCycle(int cycle);
    // The day of the year of the last update check; none when unset or not a day of the year.
    std::optional<int> lastUpdateDay() const;
    // Those of the update cycle and the last check's day that are given, in one write of the file.
    void setUpdateSchedule(std::optional<int> cycle, std::optional<int> lastCheckDay);
    // The command that shuts the computer down; "systemctl poweroff" when unset.
    QString shutdownCommand() const;
    // The update host; empty (no update check) when unset.
    QString updateHost() const;
    // The home page address; empty (the README of the program folder) when unset.
    QString homePage() const;

};

// The defaults of the folders, also used to create them at start.
QString defaultOutputFolder();    // <Documents>/Velt TS Converter/output
QString defaultSnapshotFolder();  // <Documents>/Velt TS Converter/snap

// The snapshot folder as stored: with a trailing "/".
QString folderWithTrailingSeparator(const QString &folder);

// The interface language saved in the settings file.
int savedLanguage();

// Where the update check downloads the new installer; the start removes what an
// earlier update left there.
QString updateDownloadFolder();   // <temporary location>/veltTmp
QString updateDownloadFile();     // <update download folder>/velt-video-converter
