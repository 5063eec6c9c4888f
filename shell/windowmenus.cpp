#include "windowmenus.h"

#include <QActionGroup>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

namespace {
// Tall enough for the Japanese texts, so that the rows below stay where they
// are whatever the language.
constexpr int menuBarHeight = 24;

QString windowText(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}
}

WindowMenus::WindowMenus(QMainWindow *window, const MenuPlaces &places)
    : window(window)
    , places(places)
{
    buildSnapshotMenu();
    buildAddFilesMenu();
    buildMenuBar();
    createContextActions();
}

QAction *WindowMenus::newAction(const char *objectName)
{
    auto *action = new QAction(window);
    action->setObjectName(objectName);
    return action;
}

QMenu *WindowMenus::newMenu(const char *objectName)
{
    auto *menu = new QMenu(window);
    menu->setObjectName(objectName);
    return menu;
}

void WindowMenus::buildSnapshotMenu()
{
    auto *snapshotMenu = new QMenu(window);
    setSnapshotFolderAction = newAction("setSnapshotFolderAction");
    openSnapshotFolderAction = newAction("openSnapshotFolderAction");
    snapshotMenu->addActions({setSnapshotFolderAction, openSnapshotFolderAction});
    snapshotMenu->addSeparator();
    snapshotFormatMenu = newMenu("snapshotFormatMenu");
    snapshotMenu->addMenu(snapshotFormatMenu);

    auto *formats = new QActionGroup(window);
    formats->setExclusive(true);
    const struct {
        QAction *&member;
        const char *name;
    } formatTable[] = {
        {tiffAction, "tiffAction"},       {bmpAction, "bmpAction"},
        {pngAction, "pngAction"},         {jpgHighAction, "jpgHighAction"},
        {jpgStandardAction, "jpgStandardAction"}, {jpgLowAction, "jpgLowAction"},
    };
    for (const auto &format : formatTable) {
        format.member = newAction(format.name);
        format.member->setCheckable(true);
        formats->addAction(format.member);
    }
    bmpAction->setChecked(true);
    snapshotFormatMenu->addActions(formats->actions());
    places.snapshotButton->setMenu(snapshotMenu);
}

void WindowMenus::buildAddFilesMenu()
{
    auto *addMenu = new QMenu(window);
    openFilesAction = newAction("openFilesAction");
    openFolderAction = newAction("openFolderAction");
    addMenu->addActions({openFilesAction, openFolderAction});
    places.addFilesButton->setMenu(addMenu);
}

void WindowMenus::buildMenuBar()
{
    mainMenuBar = new QMenuBar;
    mainMenuBar->setObjectName("mainMenuBar");
    mainMenuBar->setFixedHeight(menuBarHeight);
    buildFileMenu();
    buildEditMenu();
    buildLanguageMenu();
    buildHelpMenu();
    for (QMenu *menu : {fileMenu, editMenu, languageMenu, helpMenu})
        mainMenuBar->addMenu(menu);
    places.menuBarRow->addWidget(mainMenuBar);
}

void WindowMenus::buildFileMenu()
{
    fileMenu = newMenu("fileMenu");
    fileMenu->addActions({openFilesAction, openFolderAction});
    fileMenu->addSeparator();
    propertiesAction = newAction("propertiesAction");
    fileMenu->addAction(propertiesAction);
    fileMenu->addSeparator();
    exitAction = newAction("exitAction");
    fileMenu->addAction(exitAction);
}

void WindowMenus::buildEditMenu()
{
    editMenu = newMenu("editMenu");
    trimAction = newAction("trimAction");
    effectAction = newAction("effectAction");
    cropAction = newAction("cropAction");
    editMenu->addActions({trimAction, effectAction, cropAction});
    editMenu->addSeparator();
    mergeAction = newAction("mergeAction");
    editMenu->addAction(mergeAction);
    editMenu->addSeparator();
    removeAction = newAction("removeAction");
    clearAllAction = newAction("clearAllAction");
    editMenu->addActions({removeAction, clearAllAction});
}

// The menu shows Japanese last.
void WindowMenus::buildLanguageMenu()
{
    languageMenu = newMenu("languageMenu");
    auto *languages = new QActionGroup(window);
    const struct {
        QAction *&member;
        const char *name;
        QString text;
    } languageTable[] = {
        {englishAction, "englishAction", QStringLiteral("English")},
        {germanAction, "germanAction", QStringLiteral("Deutsch")},
        {frenchAction, "frenchAction", QStringLiteral("Français")},
        {japaneseAction, "japaneseAction", QStringLiteral("日本語")},
    };
    for (const auto &language : languageTable) {
        language.member = newAction(language.name);
        language.member->setText(language.text);
        language.member->setCheckable(true);
        languages->addAction(language.member);
        languageMenu->addAction(language.member);
    }
    englishAction->setChecked(true);
}

void WindowMenus::buildHelpMenu()
{
    helpMenu = newMenu("helpMenu");
    supportAction = newAction("supportAction");
    homepageAction = newAction("homepageAction");
    preferenceAction = newAction("preferenceAction");
    checkUpdateAction = newAction("checkUpdateAction");
    aboutAction = newAction("aboutAction");
    helpMenu->addActions({supportAction, homepageAction});
    helpMenu->addSeparator();
    helpMenu->addActions({preferenceAction, checkUpdateAction});
    helpMenu->addSeparator();
    helpMenu->addAction(aboutAction);
}

void WindowMenus::createContextActions()
{
    addFilesContextAction = newAction("addFilesContextAction");
    deleteContextAction = newAction("deleteContextAction");
    cleanContextAction = newAction("cleanContextAction");
    selectAllContextAction = newAction("selectAllContextAction");
    fileInfoContextAction = newAction("fileInfoContextAction");
}

void WindowMenus::checkLanguage(int language)
{
    const QList<QAction *> actions = {englishAction, germanAction, frenchAction, japaneseAction};
    if (language >= 1 && language <= actions.size())
        actions[language - 1]->setChecked(true);
}

void WindowMenus::pickSnapshotFormat(int index)
{
    if (QAction *format = snapshotFormatMenu->actions().value(index))
        format->trigger();
}

void WindowMenus::relabel()
{
    const struct {
        QAction *action;
        const char *text;
    } actionTexts[] = {
        {openFilesAction, QT_TRANSLATE_NOOP("MainWindow", "&Open file(s)")},
        {openFolderAction, QT_TRANSLATE_NOOP("MainWindow", "Ope&n Folder")},
        {propertiesAction, QT_TRANSLATE_NOOP("MainWindow", "Properties")},
        {exitAction, QT_TRANSLATE_NOOP("MainWindow", "E&xit      Alt+F4")},
        {trimAction, QT_TRANSLATE_NOOP("MainWindow", "Trim")},
        {effectAction, QT_TRANSLATE_NOOP("MainWindow", "Effect")},
        {cropAction, QT_TRANSLATE_NOOP("MainWindow", "Crop")},
        {mergeAction, QT_TRANSLATE_NOOP("MainWindow", "Merge")},
        {clearAllAction, QT_TRANSLATE_NOOP("MainWindow", "Clear All")},
        {removeAction, QT_TRANSLATE_NOOP("MainWindow", "Remove")},
        {supportAction, QT_TRANSLATE_NOOP("MainWindow", "&Support")},
        {homepageAction, QT_TRANSLATE_NOOP("MainWindow", "Homepage")},
        {preferenceAction, QT_TRANSLATE_NOOP("MainWindow", "Pre&ference")},
        {checkUpdateAction, QT_TRANSLATE_NOOP("MainWindow", "&Check update...")},
        {aboutAction, QT_TRANSLATE_NOOP("MainWindow", "About")},
        {setSnapshotFolderAction, QT_TRANSLATE_NOOP("MainWindow", "S&et Snapshot Folder")},
        {openSnapshotFolderAction, QT_TRANSLATE_NOOP("MainWindow", "Ope&n Snapshot Folder")},
        {tiffAction, QT_TRANSLATE_NOOP("MainWindow", "TIFF")},
        {bmpAction, QT_TRANSLATE_NOOP("MainWindow", "BMP")},
        {pngAction, QT_TRANSLATE_NOOP("MainWindow", "PNG")},
        {jpgHighAction, QT_TRANSLATE_NOOP("MainWindow", "JPG(High Quality)")},
        {jpgStandardAction, QT_TRANSLATE_NOOP("MainWindow", "JPG(Standard Quality)")},
        {jpgLowAction, QT_TRANSLATE_NOOP("MainWindow", "JPG(Low Quality)")},
        {addFilesContextAction, QT_TRANSLATE_NOOP("MainWindow", "&Add Files...")},
        {deleteContextAction, QT_TRANSLATE_NOOP("MainWindow", "&Del")},
        {cleanContextAction, QT_TRANSLATE_NOOP("MainWindow", "C&lean")},
        {selectAllContextAction, QT_TRANSLATE_NOOP("MainWindow", "Selec&t All")},
        {fileInfoContextAction, QT_TRANSLATE_NOOP("MainWindow", "File In&formation")},
    };
    for (const auto &entry : actionTexts)
        entry.action->setText(windowText(entry.text));

    const struct {
        QMenu *menu;
        const char *title;
    } menuTitles[] = {
        {fileMenu, QT_TRANSLATE_NOOP("MainWindow", "&File")},
        {editMenu, QT_TRANSLATE_NOOP("MainWindow", "&Edit")},
        {languageMenu, QT_TRANSLATE_NOOP("MainWindow", "&Language")},
        {helpMenu, QT_TRANSLATE_NOOP("MainWindow", "&Help")},
        {snapshotFormatMenu, QT_TRANSLATE_NOOP("MainWindow", "Se&t File Format")},
    };
    for (const auto &entry : menuTitles)
        entry.menu->setTitle(windowText(entry.title));
}
