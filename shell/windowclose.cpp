#include "windowclose.h"

#include "batchconversion.h"
#include "exitdialog.h"
#include "jobcore/temporaryjobfiles.h"
#include "player/mainpreview.h"
#include "previewtransport.h"
#include "shutdownafterbatch.h"
#include "ui_MainWindowForm.h"

#include <QMainWindow>
#include <QMessageBox>

WindowClose::WindowClose(QMainWindow *window, Ui::MainWindow *form, BatchConversion &conversion,
                         PreviewTransport &preview, ShutdownAfterBatch &shutdown)
    : window(window)
    , ui(form)
    , conversion(conversion)
    , preview(preview)
    , shutdown(shutdown)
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
    QMessageBox question(QMessageBox::Question, window->windowTitle(),
                         tr("A conversion is running. Stop the conversion and exit?"),
                         QMessageBox::Yes | QMessageBox::No, window);
    question.setDefaultButton(QMessageBox::No);
    conversion.whenBatchEnds(&question, [&question] { question.reject(); });
    const bool stopConfirmed = question.exec() == QMessageBox::Yes;
    if (!conversion.isConverting())
        return true;
    if (!stopConfirmed)
        return false;
    conversion.stop();
    return true;
}

void WindowClose::cleanUp()
{
    shutdown.cancel();
    preview.preview().tearDown();
    emptyTemporaryJobFolder(programFolder);
}
