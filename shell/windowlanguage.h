#pragma once
// The interface language of the main window: the saved one loaded at start,
// a switch from the Language menu, and the window's title and the texts
// laid out across areas. Each area relabels its own texts when told the
// language changed.
#include <QList>
#include <QObject>
#include <functional>
#include <memory>

class InstalledTranslation;
class QAction;
class QLabel;
class QMainWindow;
class QPushButton;

// The widgets the language lays out beyond any one area: the title row's
// caption of the window's title, the captions before the profile chooser and
// the output folder, which share one width, and the settings button beside
// the profile chooser; and the Language menu's entries that switch to
// English, German, French and Japanese, in this order.
struct LanguageWidgets {
    QLabel *title = nullptr;
    QList<QLabel *> rowCaptions;
    QPushButton *settingsButton = nullptr;
    QList<QAction *> languageEntries;
};

class WindowLanguage : public QObject {
    Q_OBJECT
public:
    // 'relabelForm' writes the texts of the window's form in the current language.
    WindowLanguage(QMainWindow *window, const LanguageWidgets &widgets, std::function<void()> relabelForm);
    ~WindowLanguage() override;

    // The saved language at start: its translation stays installed, so every
    // text made through the translator later on is in that language too.
    void loadSaved();

signals:
    // The language's translation is in force, and after a switch it is the
    // saved one: each area relabels its own texts.
    void languageChanged(int language);

private:
    // The language becomes the saved one, in force for the whole window.
    void switchTo(int language);
    void relabel(int language);
    void relabelFormKeepingValues();
    void fitRowCaptions();
    void fitSettingsButton();

    QMainWindow *window;
    LanguageWidgets widgets;
    std::function<void()> relabelForm;
    std::unique_ptr<InstalledTranslation> translation; // installed for the whole run
};
