#include "windowdialogs.h"

#include "preferencedialog.h"
#include "previewtransport.h"
#include "settings/settings.h"
#include "shutdownafterbatch.h"
#include "ui_MainWindowForm.h"
#include "windowmenus.h"

#include <QMainWindow>
#include <QMessageBox>

namespace {
constexpr int shutDownAfterBatch = 1;
}

WindowDialogs::WindowDialogs(QMainWindow *window, Ui::MainWindow *form, PreviewTransport &preview,
                             WindowMenus &menus, ShutdownAfterBatch &shutdown)
    : window(window)
    , ui(form)
    , preview(preview)
    , menus(menus)
    , shutdown(shutdown)
    , updateCheck(window)
{
    updateCheck.scheduleAfterStart();
}

void WindowDialogs::openPreferences()
{
    preferenceDialog dialog;
    dialog.setShutdownAction(AppSettings().afterBatch());
    dialog.setSnapshotPath(preview.snapshotFolder());
    dialog.setOutputPath(ui->PathLine->text());
    dialog.setSnapshotFormat(preview.snapshotFormat());
    if (dialog.exec() == QDialog::Accepted)
        applyPreferences(dialog);
}

// Jobs already listed keep their output paths; jobs added later use the new folder.
// Choosing not to shut down cancels a shutdown already on its way.
void WindowDialogs::applyPreferences(const preferenceDialog &dialog)
{
    ui->PathLine->setText(dialog.outputPath());
    preview.setSnapshotFolder(dialog.snapshotPath());
    menus.pickSnapshotFormat(dialog.snapshotFormat());
    if (dialog.shutdownAction() != shutDownAfterBatch)
        shutdown.cancel();
}

void WindowDialogs::checkForUpdate()
{
    if (updateCheck.checkNow() == UpdateCheck::Result::NoUpdateAddress)
        QMessageBox::information(window, window->windowTitle(), UpdateCheck::noUpdateAddressText());
}
