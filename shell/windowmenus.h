#pragma once
// The window's menus and actions: the snapshot menu of the preview, the
// add-files drop-down, the File, Edit, Language and Help menus of the window's
// own menu bar, and the entries of the job list's context menu. The window
// connects the actions to its slots; their texts are written by relabel().
#include <QList>

class QAction;
class QBoxLayout;
class QMainWindow;
class QMenu;
class QMenuBar;
class QToolButton;

// Where the window's form shows the menus.
struct MenuPlaces {
    QToolButton *snapshotButton = nullptr; // of the preview
    QToolButton *addFilesButton = nullptr;
    QBoxLayout *menuBarRow = nullptr;
};

class WindowMenus {
public:
    // Builds every menu and places the snapshot menu, the add-files menu and
    // the menu bar in the form; the actions and menus belong to 'window'.
    WindowMenus(QMainWindow *window, const MenuPlaces &places);

    // Every menu and action text in the current language; the language names
    // are written in their own language and never change.
    void relabel();
    // Checks the entry of a language (1 English, 2 German, 3 French, 4 Japanese).
    void checkLanguage(int language);
    // Picks a snapshot format by its index (0 TIFF .. 5 JPEG low), as the user would.
    void pickSnapshotFormat(int index);

    // Snapshot menu
    QAction *setSnapshotFolderAction = nullptr;
    QAction *openSnapshotFolderAction = nullptr;
    QAction *tiffAction = nullptr;
    QAction *bmpAction = nullptr;
    QAction *pngAction = nullptr;
    QAction *jpgHighAction = nullptr;
    QAction *jpgStandardAction = nullptr;
    QAction *jpgLowAction = nullptr;
    // Adding files, shared by the File menu and the add-files drop-down
    QAction *openFilesAction = nullptr;
    QAction *openFolderAction = nullptr;
    // File and Edit menus
    QAction *propertiesAction = nullptr;
    QAction *exitAction = nullptr;
    QAction *trimAction = nullptr;
    QAction *effectAction = nullptr;
    QAction *cropAction = nullptr;
    QAction *mergeAction = nullptr;
    QAction *removeAction = nullptr;
    QAction *clearAllAction = nullptr;
    // Language menu, in the order of the language indexes
    QAction *englishAction = nullptr;
    QAction *germanAction = nullptr;
    QAction *frenchAction = nullptr;
    QAction *japaneseAction = nullptr;
    // Help menu
    QAction *supportAction = nullptr;
    QAction *homepageAction = nullptr;
    QAction *preferenceAction = nullptr;
    QAction *checkUpdateAction = nullptr;
    QAction *aboutAction = nullptr;
    // The job list's context menu
    QAction *addFilesContextAction = nullptr;
    QAction *deleteContextAction = nullptr;
    QAction *cleanContextAction = nullptr;
    QAction *selectAllContextAction = nullptr;
    QAction *fileInfoContextAction = nullptr;

private:
    QAction *newAction(const char *objectName);
    QMenu *newMenu(const char *objectName);
    void buildSnapshotMenu();
    void buildAddFilesMenu();
    void buildMenuBar();
    void buildFileMenu();
    void buildEditMenu();
    void buildLanguageMenu();
    void buildHelpMenu();
    void createContextActions();

    QMainWindow *window;
    MenuPlaces places;
    QMenu *snapshotFormatMenu = nullptr;
    QMenuBar *mainMenuBar = nullptr;
    QMenu *fileMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *languageMenu = nullptr;
    QMenu *helpMenu = nullptr;
};
