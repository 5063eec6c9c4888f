// Leaving the program: the confirmation while jobs are listed or a batch
// converts, and the clean-up of every close of the main window.
#include "mainwindow.h"

#include "exitdialog.h"
#include "jobs/core/temporaryjobfiles.h"
#include "player/mainpreview.h"
#include "previewtransport.h"
#include "startup.h"
#include "ui_MainWindowForm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMessageBox>

// The title row's close button and File > Exit.
void MainWindow::on_closeAll_clicked()
{
    if (confirmClose())
        close();
}

// While a batch converts the question is whether to stop it; otherwise the exit
// dialog asks while jobs are listed.
bool MainWindow::confirmClose()
{
    if (isConverting())
        return stopConversionForClose();
    if (ui->treeWidget->topLevelItemCount() == 0)
        return true;
    exitDialog dialog;
    return dialog.exec() == QDialog::Accepted;
}

// Asks whether to stop the running conversion; on yes the encoder is ended and
// gone before this returns. True when no conversion runs any longer.
bool MainWindow::stopConversionForClose()
{
    if (!isConverting())
        return true;
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, windowTitle(), tr("A conversion is running. Stop the conversion and exit?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return false;
    stopConversion();
    return true;
}

// Every close, also one the window system asks for: a running conversion is
// stopped first (or the close refused), then the working folder is emptied.
// The event loop ends once the window has closed.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (!stopConversionForClose()) {
        event->ignore();
        return;
    }
    preview->preview().tearDown();
    removeFolderTree(temporaryJobFolder());
    event->accept();
}

void MainWindow::closeConfirmed()
{
    stopConversion();
    preview->preview().tearDown();
    removeFolderTree(temporaryJobFolder());
    QCoreApplication::exit(0);
}
