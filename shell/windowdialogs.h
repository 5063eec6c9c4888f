#pragma once
// The program's own dialogs reached from the Help menu and the title row:
// the preferences, the update check, the about dialog and the home page.
// What the preferences change beyond the dialogs it tells through its signals.
#include "shell/about.h"
#include "shell/updatecheck.h"
#include "widgets/dialogondemand.h"

#include <QObject>
#include <functional>

class QAbstractButton;
class QAction;
class QMainWindow;
class preferenceDialog;

// The title row's preferences button and the Help menu's entries.
struct DialogEntries {
    QAbstractButton *preferencesButton = nullptr;
    QAction *preferences = nullptr;
    QAction *checkUpdate = nullptr;
    QAction *about = nullptr;
    QAction *support = nullptr;
    QAction *homepage = nullptr;
};

// What the preferences dialog starts from: the window's current folders and
// snapshot format.
struct PreferenceValues {
    QString outputFolder;
    QString snapshotFolder;
    int snapshotFormat = 0;
};

class WindowDialogs : public QObject {
    Q_OBJECT
public:
    // 'currentValues' gives what the preferences dialog starts from.
    WindowDialogs(QMainWindow *window, const DialogEntries &entries, std::function<PreferenceValues()> currentValues);

    // The button's tip in the current language, and the about dialog in the saved one.
    void relabel();

signals:
    // The preferences were accepted: for the jobs added from now on, and the
    // snapshots to come.
    void outputFolderChosen(const QString &folder);
    void snapshotFolderChosen(const QString &folder);
    void snapshotFormatChosen(int formatIndex);
    // The user chose not to shut down after a batch: a shutdown on its way is called off.
    void shutdownDeclined();

private:
    void openPreferences();
    void checkForUpdate();
    void applyPreferences(const preferenceDialog &dialog);
    void relabelButton();

    QMainWindow *window;
    QAbstractButton *preferencesButton;
    std::function<PreferenceValues()> currentValues;
    UpdateCheck updateCheck;
    DialogOnDemand<about> aboutDialog;
};
