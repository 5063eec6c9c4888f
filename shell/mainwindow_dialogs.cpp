// Preferences, the update check, and the about and help entries.
#include "mainwindow.h"

#include "preferencedialog.h"
#include "previewtransport.h"
#include "settings/settings.h"
#include "windowlanguage.h"
#include "windowmenus.h"
#include "ui_MainWindowForm.h"

#include <QMenu>
#include <QMessageBox>

namespace {
constexpr int shutDownAfterBatch = 1;
}

// The saved language, the scheduled update check and the preview area's painting.
void MainWindow::setUpPeriphery()
{
    language->loadSaved();
    updateCheck.scheduleAfterStart();
    ui->MovieWidget->installEventFilter(this);
}

void MainWindow::on_preference_clicked()
{
    openPreferences();
}

void MainWindow::preferenceFun()
{
    openPreferences();
}

// The dialog starts from the window's current folders and snapshot format.
void MainWindow::openPreferences()
{
    preferenceDialog dialog;
    dialog.setShutdownAction(AppSettings().afterBatch());
    dialog.setSnapshotPath(preview->snapshotFolder());
    dialog.setOutputPath(ui->PathLine->text());
    dialog.setSnapshotFormat(preview->snapshotFormat());
    if (dialog.exec() == QDialog::Accepted)
        applyPreferences(dialog);
}

// Jobs already listed keep their output paths; jobs added later use the new folder.
// Choosing not to shut down cancels a shutdown already on its way.
void MainWindow::applyPreferences(const preferenceDialog &dialog)
{
    ui->PathLine->setText(dialog.outputPath());
    preview->setSnapshotFolder(dialog.snapshotPath());
    menus->pickSnapshotFormat(dialog.snapshotFormat());
    if (dialog.shutdownAction() != shutDownAfterBatch)
        shutdownTimer.stop();
}

void MainWindow::checkupFun()
{
    if (updateCheck.checkNow() == UpdateCheck::Result::NoUpdateAddress)
        QMessageBox::information(this, windowTitle(), UpdateCheck::noUpdateAddressText());
}

void MainWindow::aboutFun()
{
    aboutDialog.exec();
}

void MainWindow::supportFun()
{
    openHomePage();
}

void MainWindow::homepage()
{
    openHomePage();
}
