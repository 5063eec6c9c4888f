// The job list's selection drives the rest of the window: the profile chooser
// in the selected job's Profile cell, the parameter panel, the output folder
// line, the info labels, the job controls and the preview.
#include "shell/mainwindow.h"

#include "catalogue/combobox.h"
#include "jobs/jobrow.h"
#include "parameters/pickedprofile.h"
#include "previewtransport.h"
#include "settings/settings.h"
#include "ui_MainWindowForm.h"

#include <QComboBox>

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
    disconnectSelectionHandler();
    removeJobProfileChooser();
    applyJobControlStates();
    QTreeWidgetItem *current = ui->treeWidget->currentItem();
    if (current && ui->treeWidget->selectedItems().size() == 1)
        showSelectedJob(current);
    reconnectSelectionHandler();
}

void MainWindow::opentime()
{
    openDelayTimer.stop();
    on_treeWidget_itemSelectionChanged();
}

// The chooser of the previous selection leaves its cell, found without a walk
// over the list; the list deletes it.
void MainWindow::removeJobProfileChooser()
{
    if (jobProfileChooserCell.isValid())
        ui->treeWidget->setIndexWidget(jobProfileChooserCell, nullptr);
    jobProfileChooserCell = QPersistentModelIndex();
    jobProfileComboBox = nullptr;
}

// A job or merge group gets a chooser of the catalogue in the interface
// language, showing its profile, in its Profile cell; the row owns it. The
// chooser shares the catalogue of the language's own chooser, loaded and kept
// up to date there, and is made in the list's viewport, where the cell keeps
// it (a move would style it again). A merge member gets none.
void MainWindow::placeJobProfileChooser(QTreeWidgetItem *job)
{
    if (job->parent())
        return;
    auto *chooser = new ComboBox(shownChooser()->catalogueModel(), ui->treeWidget->viewport());
    chooser->hideWidget();
    if (!job->text(JobColumn::Profile).isEmpty())
        showOnChooser(chooser, job->text(JobColumn::Profile), job->icon(JobColumn::Profile));
    connect(chooser, &ComboBox::activatedCom, this, &MainWindow::combox_activated);
    ui->treeWidget->setItemWidget(job, JobColumn::Profile, chooser);
    jobProfileChooserCell = ui->treeWidget->indexFromItem(job, JobColumn::Profile);
    jobProfileComboBox = chooser;
}

// The job's profile and saved choices fill the parameter panel; the chooser
// of the interface language shows the profile.
void MainWindow::loadJobProfile(QTreeWidgetItem *job)
{
    const QString profileName = job->text(JobColumn::Profile);
    if (profileName.isEmpty())
        return;
    if (QComboBox *chooser = chooserOfLanguage(savedLanguage()))
        showOnChooser(chooser, profileName, job->icon(JobColumn::Profile));
    parameterPanel->showJob(job);
}

void MainWindow::showSelectedJob(QTreeWidgetItem *job)
{
    placeJobProfileChooser(job);
    loadJobProfile(job);
    ui->treeWidget->setFocus(Qt::OtherFocusReason);
    ui->PathLine->setText(folderOf(JobRow::of(job).outputPath()));
    updateParameterLabels();
    preview->showSelectedJob(JobRow::of(job).inputPath());
}
