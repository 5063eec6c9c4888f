// Wiring the window's menus (shell/windowmenus.*) to its slots. An entry that
// does what a button does runs the button's slot.
#include "mainwindow.h"

#include "windowmenus.h"

#include <QAction>

void MainWindow::connectMenus()
{
    const struct {
        QAction *action;
        void (MainWindow::*slot)();
    } entries[] = {
        {menus->setSnapshotFolderAction, &MainWindow::setSnapshotFolder},
        {menus->openSnapshotFolderAction, &MainWindow::openSnapshotFolder},
        {menus->tiffAction, &MainWindow::settiff},
        {menus->bmpAction, &MainWindow::setbmp},
        {menus->pngAction, &MainWindow::setpng},
        {menus->jpgHighAction, &MainWindow::setjpgH},
        {menus->jpgStandardAction, &MainWindow::setjpgS},
        {menus->jpgLowAction, &MainWindow::setjpgL},
        {menus->openFilesAction, &MainWindow::on_AddFile_clicked},
        {menus->openFolderAction, &MainWindow::AddFolder_cli},
        {menus->propertiesAction, &MainWindow::fileInfo},
        {menus->exitAction, &MainWindow::on_closeAll_clicked},
        {menus->trimAction, &MainWindow::on_editVideo_Trim_clicked},
        {menus->effectAction, &MainWindow::on_editVideo_Effect_clicked},
        {menus->cropAction, &MainWindow::on_editVideo_clicked},
        {menus->mergeAction, &MainWindow::on_mergeFile_clicked},
        {menus->removeAction, &MainWindow::on_pushButtonRemove_clicked},
        {menus->clearAllAction, &MainWindow::on_pushButtonClear_clicked},
        {menus->supportAction, &MainWindow::supportFun},
        {menus->homepageAction, &MainWindow::homepage},
        {menus->preferenceAction, &MainWindow::preferenceFun},
        {menus->checkUpdateAction, &MainWindow::checkupFun},
        {menus->aboutAction, &MainWindow::aboutFun},
        {menus->addFilesContextAction, &MainWindow::on_AddFile_clicked},
        {menus->deleteContextAction, &MainWindow::on_pushButtonRemove_clicked},
        {menus->cleanContextAction, &MainWindow::on_pushButtonClear_clicked},
        {menus->selectAllContextAction, &MainWindow::menuSelectAll},
        {menus->fileInfoContextAction, &MainWindow::fileInfo},
    };
    for (const auto &entry : entries)
        connect(entry.action, &QAction::triggered, this, entry.slot);

    const struct {
        QAction *action;
        void (MainWindow::*slot)(bool);
    } languages[] = {
        {menus->englishAction, &MainWindow::EngLan},
        {menus->germanAction, &MainWindow::GerLan},
        {menus->frenchAction, &MainWindow::FrLan},
        {menus->japaneseAction, &MainWindow::JpLan},
    };
    for (const auto &language : languages)
        connect(language.action, &QAction::triggered, this, language.slot);
}
