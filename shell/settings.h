#pragma once
// The settings file zozidezor.ini in the working directory (the program folder).
// There is no cache: each use opens the file, reads or writes its keys, and closes it.
#include <QSettings>
#include <QString>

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

QString settingsFileName();

// A settings object on zozidezor.ini in INI format.
class AppSettings : public QSettings {
public:
    AppSettings();
};

// Defaults applied by the readers when a key is absent.
QString defaultOutputFolder();    // <Documents>/Velt TS Converter/output
QString defaultSnapshotFolder();  // <Documents>/Velt TS Converter/snap
QString defaultAddFolder();       // the desktop folder
QString defaultShutdownCommand(); // "systemctl poweroff"

// The snapshot folder as stored: with a trailing "/".
QString folderWithTrailingSeparator(const QString &folder);

// The interface language: 1 English, 2 German, 3 French, 4 Japanese, 0 none.
int savedLanguage();

// Where the update check downloads the new installer; the start removes what an
// earlier update left there.
QString updateDownloadFolder();   // <temporary location>/veltTmp
QString updateDownloadFile();     // <update download folder>/velt-video-converter
