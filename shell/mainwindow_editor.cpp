// Opening the edit dialog for the current job on its Crop, Trim or Effect tab.
#include "shell/mainwindow.h"

#include "editor/editlaunch.h"
#include "player/mainpreview.h"
#include "previewtransport.h"
#include "batchconversion.h"
#include "joblistface.h"
#include "ui_MainWindowForm.h"

void MainWindow::on_editVideo_Trim_clicked()
{
    launchEdit(EditTab::Trim);
}

void MainWindow::on_editVideo_Effect_clicked()
{
    launchEdit(EditTab::Effect);
}

void MainWindow::on_editVideo_clicked()
{
    launchEdit(EditTab::Crop);
}

// Locks the main controls while the dialog runs, and gives each its own state back after.
void MainWindow::setMainControlsEnabled(bool enabled)
{
    if (enabled) {
        editDialogLock.release();
        return;
    }
    editDialogLock.lock({ui->AddFile, ui->treeWidget, ui->ConvertePushButton, ui->PauseContinue, ui->label_13,
                         ui->PathLine, ui->PlayButton, ui->horizontalSlider, ui->volumeHSlider, ui->unMuteButton,
                         ui->MuteButton},
                        {});
}

// The main playback is torn down first: the dialog plays in its own engine.
// Jobs of a running batch are not edited.
void MainWindow::launchEdit(EditTab tab)
{
    preview->preview().tearDown();
    QTreeWidgetItem *job = ui->treeWidget->currentItem();
    if (!job || isConverting())
        return;
    setMainControlsEnabled(false);
    conversion->holdIdlePoll();

    const EditSession session = editJob(job, tab);
    conversion->appendToLog(session.launchList.join('\n') + '\n');
    if (!session.result.isEmpty())
        conversion->appendToLog(session.result + '\n');

    setMainControlsEnabled(true);
    ui->treeWidget->setFocus(Qt::OtherFocusReason);
    conversion->armIdlePoll();
}
