#pragma once
// The program's own dialogs reached from the Help menu and the title row:
// the preferences, the update check, the about dialog and the home page.
#include "shell/about.h"
#include "shell/updatecheck.h"
#include "widgets/dialogondemand.h"

class PreviewTransport;
class QMainWindow;
class ShutdownAfterBatch;
class WindowMenus;
class preferenceDialog;

namespace Ui {
class MainWindow;
}

class WindowDialogs {
public:
    WindowDialogs(QMainWindow *window, Ui::MainWindow *form, PreviewTransport &preview, WindowMenus &menus,
                  ShutdownAfterBatch &shutdown);

    // The dialog starts from the window's current folders and snapshot format.
    void openPreferences();
    void checkForUpdate();
    void showAbout() { aboutDialog->exec(); }
    void relabelDialog() { aboutDialog.applyLanguage(); }

private:
    void applyPreferences(const preferenceDialog &dialog);

    QMainWindow *window;
    Ui::MainWindow *ui;
    PreviewTransport &preview;
    WindowMenus &menus;
    ShutdownAfterBatch &shutdown;
    UpdateCheck updateCheck;
    DialogOnDemand<about> aboutDialog;
};
