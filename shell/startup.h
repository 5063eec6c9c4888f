#pragma once
// The start-up of the converter: the installation check behind the splash,
// the style sheet, and the clean-up of left-over temporary files.
#include <QString>
#include <QStringList>

class QApplication;

// One item the installation must hold, relative to the program folder.
struct RequiredItem {
    enum Kind { Folder, File, Executable };
    QString name;
    Kind kind;
};

// The items checked at start, in the order they are checked.
const QList<RequiredItem> &requiredItems();

// True when 'item' exists relative to the working directory as its kind says.
bool requiredItemExists(const RequiredItem &item);

// Tests every required item behind the splash. Returns 0 when all exist, -1 at the
// first missing one, after it was named on the error output and, where a
// display shows it, in the error box (later items are not tested).
int checkRequiredFiles();

// Waits 'milliseconds' while keeping the interface alive.
void waitMs(int milliseconds);

// Says, on the error output and where a display shows it in a box, that the
// running instance 'pid' did not take a second start's message.
void reportUnansweredInstance(qint64 pid);

// The warning box of a missing installation item, naming it.
void showMissingFilesError(const QString &item);

// Loads 'fileName' as the application style sheet (with the "Windows" style
// in the skin's colours).
// Returns false, leaving the default style, when the file cannot be read.
bool setSkin(QApplication &application, const QString &fileName);

// Empties 'folder' recursively and removes emptied folders, never touching
// anything outside 'folder' (symbolic links are removed, not followed).
// Returns false when the folder does not exist.
bool removeFolderTree(const QString &folder);

// Deletes the installer an earlier update left in the update download folder,
// then the folder itself when it is empty.
void removeUpdateDownload();

// "Calibri" is drawn with the metric-compatible Carlito; CJK texts with Noto Sans CJK JP.
void registerFontSubstitutions();
