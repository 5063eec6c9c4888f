#pragma once
// The interface language of the main window: the saved one loaded at start,
// a switch from the Language menu, and relabelling the window's texts.
#include <QCoreApplication>
#include <functional>
#include <memory>

class InstalledTranslation;
class ProgressRow;
class QMainWindow;
class WindowMenus;

namespace Ui {
class MainWindow;
}

class WindowLanguage {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    // 'followSwitch' relabels what the window keeps beyond its form and menus
    // (its dialogs, the chooser of the language) after a switch.
    WindowLanguage(QMainWindow *window, Ui::MainWindow *form, WindowMenus &menus, ProgressRow &progressRow,
                   std::function<void(int language)> followSwitch);
    ~WindowLanguage();

    // The saved language at start: its translation stays installed, so every
    // text made through the translator later on is in that language too.
    void loadSaved();
    // The language becomes the saved one, in force for the whole window.
    void switchTo(int language);

private:
    void relabelForm();
    void relabelStrings();
    void fitJobListHeader();
    void fitListButtons();
    void fitRowCaptions();
    void fitSettingsButton();
    void applyWelcomePicture(int language);

    QMainWindow *window;
    Ui::MainWindow *ui;
    WindowMenus &menus;
    ProgressRow &progressRow;
    std::function<void(int language)> followSwitch;
    std::unique_ptr<InstalledTranslation> translation; // installed for the whole run
};
