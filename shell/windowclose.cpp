#include "windowclose.h"

#include "batchconversion.h"
#include "exitdialog.h"
#include "jobcore/temporaryjobfiles.h"
#include "player/mainpreview.h"
#include "previewtransport.h"
#include "ui_MainWindowForm.h"

#include <QMainWindow>
#include <QMessageBox>

WindowClose::WindowClose(QMainWindow *window, Ui::MainWindow *form, BatchConversion &conversion,
                         PreviewTransport &preview)
    : window(window)
    , ui(form)
    , conversion(conversion)
    , preview(preview)
    , programFolder(platform::FixedFolder::workingDirectory())
{
}

bool WindowClose::confirm()
{
    if (conversion.isConverting())
        return stopConversion();
    if (ui->treeWidget->topLevelItemCount() == 0)
        return true;
    exitDialog dialog;
    return dialog.exec() == QDialog::Accepted;
}

bool WindowClose::stopConversion()
{
    if (!conversion.isConverting())
        return true;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        window, window->windowTitle(), tr("A conversion is running. Stop the conversion and exit?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    conversion.stop();
    return true;
}

void WindowClose::cleanUp()
{
    preview.preview().tearDown();
    emptyTemporaryJobFolder(programFolder);
}
