#include "editlauncher.h"

#include "batchconversion.h"
#include "editor/editlaunch.h"
#include "player/mainpreview.h"
#include "previewtransport.h"
#include "ui_MainWindowForm.h"

EditLauncher::EditLauncher(Ui::MainWindow *form, PreviewTransport &preview, BatchConversion &conversion)
    : ui(form)
    , preview(preview)
    , conversion(conversion)
{
}

// Each control gets its own state back when the lock is released.
void EditLauncher::lockMainControls()
{
    editDialogLock.lock({ui->AddFile, ui->treeWidget, ui->ConvertePushButton, ui->PauseContinue, ui->label_13,
                         ui->PathLine, ui->PlayButton, ui->horizontalSlider, ui->volumeHSlider, ui->unMuteButton,
                         ui->MuteButton},
                        {});
}

void EditLauncher::editCurrentJob(EditTab tab)
{
    preview.preview().tearDown();
    QTreeWidgetItem *job = ui->treeWidget->currentItem();
    if (!job || conversion.isConverting())
        return;
    lockMainControls();
    conversion.holdIdlePoll();

    const EditSession session = editJob(job, tab);
    conversion.appendToLog(session.launchList.join('\n') + '\n');
    if (!session.result.isEmpty())
        conversion.appendToLog(session.result + '\n');

    editDialogLock.release();
    ui->treeWidget->setFocus(Qt::OtherFocusReason);
    conversion.armIdlePoll();
}
