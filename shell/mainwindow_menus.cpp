// The window's menus: the snapshot menu of the preview, the add-files drop-down,
// the File, Edit, Language and Help menus and the job list's context actions.
#include "mainwindow.h"

#include "ui_MainWindowForm.h"

#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

QAction *MainWindow::newAction(const QString &text, const char *objectName)
{
    auto *action = new QAction(text, this);
    action->setObjectName(objectName);
    return action;
}

void MainWindow::buildSnapshotMenu()
{
    auto *snapshotMenu = new QMenu(this);
    setSnapshotFolderAction = newAction(tr("S&et Snapshot Folder"), "setSnapshotFolderAction");
    openSnapshotFolderAction = newAction(tr("Ope&n Snapshot Folder"), "openSnapshotFolderAction");
    snapshotFormatMenu = new QMenu(tr("Se&t File Format"), this);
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
        QString text;
        const char *name;
        void (MainWindow::*slot)();
    } formatTable[] = {
        {tiffAction, tr("TIFF"), "tiffAction", &MainWindow::settiff},
        {bmpAction, tr("BMP"), "bmpAction", &MainWindow::setbmp},
        {pngAction, tr("PNG"), "pngAction", &MainWindow::setpng},
        {jpgHighAction, tr("JPG(High Quality)"), "jpgHighAction", &MainWindow::setjpgH},
        {jpgStandardAction, tr("JPG(Standard Quality)"), "jpgStandardAction", &MainWindow::setjpgS},
        {jpgLowAction, tr("JPG(Low Quality)"), "jpgLowAction", &MainWindow::setjpgL},
    };
    for (const auto &format : formatTable) {
        format.member = newAction(format.text, format.name);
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
    openFilesAction = newAction(tr("&Open file(s)"), "openFilesAction");
    openFolderAction = newAction(tr("Ope&n Folder"), "openFolderAction");
    addMenu->addAction(openFilesAction);
    addMenu->addAction(openFolderAction);
    connect(openFilesAction, &QAction::triggered, this, &MainWindow::on_AddFile_clicked);
    connect(openFolderAction, &QAction::triggered, this, &MainWindow::AddFolder_cli);
    ui->AddFile->setMenu(addMenu);
    ui->AddFile->setToolTip(tr("Add File(s)"));
    ui->preference->setToolTip(tr("Preferences"));
}

void MainWindow::buildMenuBar()
{
    mainMenuBar = new QMenuBar;
    mainMenuBar->setObjectName("mainMenuBar");
    // Tall enough for the Japanese texts, so that the rows below stay where
    // they are whatever the language.
    constexpr int menuBarHeight = 24;
    mainMenuBar->setFixedHeight(menuBarHeight);

    fileMenu = new QMenu(tr("&File"), this);
    fileMenu->setObjectName("fileMenu");
    fileMenu->addAction(openFilesAction);
    fileMenu->addAction(openFolderAction);
    fileMenu->addSeparator();
    propertiesAction = newAction(tr("Properties"), "propertiesAction");
    connect(propertiesAction, &QAction::triggered, this, &MainWindow::fileInfo);
    fileMenu->addAction(propertiesAction);
    fileMenu->addSeparator();
    exitAction = newAction(tr("E&xit      Alt+F4"), "exitAction");
    connect(exitAction, &QAction::triggered, this, &MainWindow::on_closeAll_clicked);
    fileMenu->addAction(exitAction);

    editMenu = new QMenu(tr("&Edit"), this);
    editMenu->setObjectName("editMenu");
    trimAction = newAction(tr("Trim"), "trimAction");
    effectAction = newAction(tr("Effect"), "effectAction");
    cropAction = newAction(tr("Crop"), "cropAction");
    connect(trimAction, &QAction::triggered, this, &MainWindow::on_editVideo_Trim_clicked);
    connect(effectAction, &QAction::triggered, this, &MainWindow::on_editVideo_Effect_clicked);
    connect(cropAction, &QAction::triggered, this, &MainWindow::on_editVideo_clicked);
    editMenu->addActions({trimAction, effectAction, cropAction});
    editMenu->addSeparator();
    mergeAction = newAction(tr("Merge"), "mergeAction");
    connect(mergeAction, &QAction::triggered, this, &MainWindow::on_mergeFile_clicked);
    editMenu->addAction(mergeAction);
    editMenu->addSeparator();
    removeAction = newAction(tr("Remove"), "removeAction");
    clearAllAction = newAction(tr("Clear All"), "clearAllAction");
    connect(removeAction, &QAction::triggered, this, &MainWindow::on_pushButtonRemove_clicked);
    connect(clearAllAction, &QAction::triggered, this, &MainWindow::on_pushButtonClear_clicked);
    editMenu->addActions({removeAction, clearAllAction});

    buildLanguageMenu();

    helpMenu = new QMenu(tr("&Help"), this);
    helpMenu->setObjectName("helpMenu");
    supportAction = newAction(tr("&Support"), "supportAction");
    homepageAction = newAction(tr("Homepage"), "homepageAction");
    preferenceAction = newAction(tr("Pre&ference"), "preferenceAction");
    checkUpdateAction = newAction(tr("&Check update..."), "checkUpdateAction");
    aboutAction = newAction(tr("About"), "aboutAction");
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
    languageMenu = new QMenu(tr("&Language"), this);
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
        language.member = newAction(language.text, language.name);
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
    addFilesContextAction = newAction(tr("&Add Files..."), "addFilesContextAction");
    deleteContextAction = newAction(tr("&Del"), "deleteContextAction");
    cleanContextAction = newAction(tr("C&lean"), "cleanContextAction");
    selectAllContextAction = newAction(tr("Selec&t All"), "selectAllContextAction");
    fileInfoContextAction = newAction(tr("File In&formation"), "fileInfoContextAction");
}
