// The job list's selection drives the rest of the window: the profile chooser
// in the selected job's Profile cell, the parameter panel, the output folder
// line, the info labels, the job controls and the preview.
#include "shell/mainwindow.h"

#include "jobs/jobrow.h"
#include "profilerow.h"
#include "previewtransport.h"
#include "settings/settings.h"
#include "batchconversion.h"
#include "joblistface.h"
#include "ui_MainWindowForm.h"

namespace {
QString folderOf(const QString &path)
{
    return path.left(path.lastIndexOf('/') + 1);
}
}

void MainWindow::on_treeWidget_itemSelectionChanged()
{
    if (!preview->isPreviewing(ui->treeWidget->currentItem()))
        stopPreviewForListChange();
    listFace->disconnectSelectionHandler();
    profileRow->choosers().removeJobChooser();
    listFace->applyJobControlStates();
    QTreeWidgetItem *current = ui->treeWidget->currentItem();
    if (current && ui->treeWidget->selectedItems().size() == 1)
        showSelectedJob(current);
    listFace->reconnectSelectionHandler();
}

void MainWindow::opentime()
{
    openDelayTimer.stop();
    on_treeWidget_itemSelectionChanged();
}

void MainWindow::showSelectedJob(QTreeWidgetItem *job)
{
    profileRow->showJob(job);
    ui->treeWidget->setFocus(Qt::OtherFocusReason);
    ui->PathLine->setText(folderOf(JobRow::of(job).outputPath()));
    profileRow->updateParameterLabels();
    preview->showSelectedJob(JobRow::of(job).inputPath());
}
