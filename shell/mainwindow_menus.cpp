// The window's menus: the snapshot menu of the preview, the add-files drop-down,
// the File, Edit, Language and Help menus and the job list's context actions.
// Their texts are written once, in the relabelling (mainwindow_language.cpp),
// which the construction runs as well.
#include "mainwindow.h"

#include "ui_MainWindowForm.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

QAction *MainWindow::newAction(const char *objectName)
{
    auto *action = new QAction(this);
    action->setObjectName(objectName);
    return action;
}

void MainWindow::buildSnapshotMenu()
{
    auto *snapshotMenu = new QMenu(this);
    setSnapshotFolderAction = newAction("setSnapshotFolderAction");
    openSnapshotFolderAction = newAction("openSnapshotFolderAction");
    snapshotFormatMenu = new QMenu(this);
    snapshotFormatMenu->setObjectName("snapshotFormatMenu");
    snapshotMenu->addAction(setSnapshotFolderAction);
    connect(setSnapshotFolderAction, &QAction::triggered, this, &MainWindow::setSnapshotFolder);
    snapshotMenu->addAction(openSnapshotFolderAction);
    connect(openSnapshotFolderAction, &QAction::triggered, this, &MainWindow::openSnapshotFolder);
    snapshotMenu->addSeparator();
    snapshotMenu->addMenu(snapshotFormatMenu);

    auto *formats = new QActionGroup(this);
    formats->setExclusive(true);
    const struct {
        QAction *&member;
        const char *name;
        void (MainWindow::*slot)();
    } formatTable[] = {
        {tiffAction, "tiffAction", &MainWindow::settiff},
        {bmpAction, "bmpAction", &MainWindow::setbmp},
        {pngAction, "pngAction", &MainWindow::setpng},
        {jpgHighAction, "jpgHighAction", &MainWindow::setjpgH},
        {jpgStandardAction, "jpgStandardAction", &MainWindow::setjpgS},
        {jpgLowAction, "jpgLowAction", &MainWindow::setjpgL},
    };
    for (const auto &format : formatTable) {
        format.member = newAction(format.name);
        format.member->setCheckable(true);
        connect(format.member, &QAction::triggered, this, format.slot);
        formats->addAction(format.member);
    }
    bmpAction->trigger();
    snapshotExtension = ".bmp";
    snapshotFormatIndex = 1;
    snapshotFormatMenu->addActions(formats->actions());
    ui->setCaptureButton->setMenu(snapshotMenu);
}

void MainWindow::buildAddFilesMenu()
{
    auto *addMenu = new QMenu(this);
    openFilesAction = newAction("openFilesAction");
    openFolderAction = newAction("openFolderAction");
    addMenu->addAction(openFilesAction);
    addMenu->addAction(openFolderAction);
    connect(openFilesAction, &QAction::triggered, this, &MainWindow::on_AddFile_clicked);
    connect(openFolderAction, &QAction::triggered, this, &MainWindow::AddFolder_cli);
    ui->AddFile->setMenu(addMenu);
}

void MainWindow::buildMenuBar()
{
    mainMenuBar = new QMenuBar;
    mainMenuBar->setObjectName("mainMenuBar");
    // Tall enough for the Japanese texts, so that the rows below stay where
    // they are whatever the language.
    constexpr int menuBarHeight = 24;
    mainMenuBar->setFixedHeight(menuBarHeight);

    fileMenu = new QMenu(this);
    fileMenu->setObjectName("fileMenu");
    fileMenu->addAction(openFilesAction);
    fileMenu->addAction(openFolderAction);
    fileMenu->addSeparator();
    propertiesAction = newAction("propertiesAction");
    connect(propertiesAction, &QAction::triggered, this, &MainWindow::fileInfo);
    fileMenu->addAction(propertiesAction);
    fileMenu->addSeparator();
    exitAction = newAction("exitAction");
    connect(exitAction, &QAction::triggered, this, &MainWindow::on_closeAll_clicked);
    fileMenu->addAction(exitAction);

    editMenu = new QMenu(this);
    editMenu->setObjectName("editMenu");
    trimAction = newAction("trimAction");
    effectAction = newAction("effectAction");
    cropAction = newAction("cropAction");
    connect(trimAction, &QAction::triggered, this, &MainWindow::on_editVideo_Trim_clicked);
    connect(effectAction, &QAction::triggered, this, &MainWindow::on_editVideo_Effect_clicked);
    connect(cropAction, &QAction::triggered, this, &MainWindow::on_editVideo_clicked);
    editMenu->addActions({trimAction, effectAction, cropAction});
    editMenu->addSeparator();
    mergeAction = newAction("mergeAction");
    connect(mergeAction, &QAction::triggered, this, &MainWindow::on_mergeFile_clicked);
    editMenu->addAction(mergeAction);
    editMenu->addSeparator();
    removeAction = newAction("removeAction");
    clearAllAction = newAction("clearAllAction");
    connect(removeAction, &QAction::triggered, this, &MainWindow::on_pushButtonRemove_clicked);
    connect(clearAllAction, &QAction::triggered, this, &MainWindow::on_pushButtonClear_clicked);
    editMenu->addActions({removeAction, clearAllAction});

    buildLanguageMenu();

    helpMenu = new QMenu(this);
    helpMenu->setObjectName("helpMenu");
    supportAction = newAction("supportAction");
    homepageAction = newAction("homepageAction");
    preferenceAction = newAction("preferenceAction");
    checkUpdateAction = newAction("checkUpdateAction");
    aboutAction = newAction("aboutAction");
    connect(supportAction, &QAction::triggered, this, &MainWindow::supportFun);
    connect(homepageAction, &QAction::triggered, this, &MainWindow::homepage);
    connect(preferenceAction, &QAction::triggered, this, &MainWindow::preferenceFun);
    connect(checkUpdateAction, &QAction::triggered, this, &MainWindow::checkupFun);
    connect(aboutAction, &QAction::triggered, this, &MainWindow::aboutFun);
    helpMenu->addActions({supportAction, homepageAction});
    helpMenu->addSeparator();
    helpMenu->addActions({preferenceAction, checkUpdateAction});
    helpMenu->addSeparator();
    helpMenu->addAction(aboutAction);

    for (QMenu *menu : {fileMenu, editMenu, languageMenu, helpMenu})
        mainMenuBar->addMenu(menu);
    ui->horizontalLayout_Menu->addWidget(mainMenuBar);
}

// The language names are written in their own language and never translated.
void MainWindow::buildLanguageMenu()
{
    languageMenu = new QMenu(this);
    languageMenu->setObjectName("languageMenu");
    auto *languages = new QActionGroup(this);
    const struct {
        QAction *&member;
        const char *name;
        QString text;
        void (MainWindow::*slot)(bool);
    } languageTable[] = {
        {englishAction, "englishAction", QStringLiteral("English"), &MainWindow::EngLan},
        {germanAction, "germanAction", QStringLiteral("Deutsch"), &MainWindow::GerLan},
        {frenchAction, "frenchAction", QStringLiteral("Français"), &MainWindow::FrLan},
        {japaneseAction, "japaneseAction", QStringLiteral("日本語"), &MainWindow::JpLan},
    };
    for (const auto &language : languageTable) {
        language.member = newAction(language.name);
        language.member->setText(language.text);
        languages->addAction(language.member);
        connect(language.member, &QAction::triggered, this, language.slot);
        language.member->setCheckable(true);
        languageMenu->addAction(language.member);
    }
    englishAction->setChecked(true);
}

// Shown and connected by the job list's context menu.
void MainWindow::createContextActions()
{
    addFilesContextAction = newAction("addFilesContextAction");
    deleteContextAction = newAction("deleteContextAction");
    cleanContextAction = newAction("cleanContextAction");
    selectAllContextAction = newAction("selectAllContextAction");
    fileInfoContextAction = newAction("fileInfoContextAction");
}
