// The preview's transport controls and snapshots: the slots forward to the
// main preview (player/mainpreview.*).
#include "shell/mainwindow.h"

#include "jobs/jobrow.h"
#include "widgets/desktopfolder.h"
#include "player/mainpreview.h"
#include "player/snapshot.h"
#include "settings/settings.h"
#include "widgets/folderdialog.h"
#include "ui_MainWindowForm.h"

#include <QDir>
#include <QMessageBox>

void MainWindow::createMainPreview()
{
    TransportControls controls;
    controls.movieArea = ui->MovieWidget;
    controls.focusHome = ui->treeWidget;
    controls.play = ui->PlayButton;
    controls.pause = ui->PauseButton;
    controls.stop = ui->StopButton;
    controls.capture = ui->captureButton;
    controls.mute = ui->MuteButton;
    controls.unMute = ui->unMuteButton;
    controls.position = ui->horizontalSlider;
    controls.volume = ui->volumeHSlider;
    controls.time = ui->labelTime;
    controls.positionTimer = &positionTimer;
    controls.stopDelayTimer = &stopDelayTimer;
    controls.jobDuration = [this] { return currentJobDuration(); };
    mainPreview = new MainPreview(controls, this);
    connect(mainPreview, &MainPreview::pictureChanged, this, [this] {
        previewPicture.store(mainPreview->shownPicture());
        ui->MovieWidget->update();
    });
    connect(&positionTimer, &QTimer::timeout, this, &MainWindow::scanTimer);
    connect(&stopDelayTimer, &QTimer::timeout, this, &MainWindow::NowStop);
    connect(&repaintTimer, &QTimer::timeout, this, &MainWindow::upImage);
}

std::optional<int> MainWindow::currentJobDuration() const
{
    const QTreeWidgetItem *job = ui->treeWidget->currentItem();
    if (!job)
        return std::nullopt;
    return int(JobRow::of(job).durationSeconds());
}

void MainWindow::setSnapshotFormat(const QString &extension, int formatIndex, int quality)
{
    snapshotExtension = extension;
    snapshotFormatIndex = formatIndex;
    if (quality != -1)
        snapshotQuality = quality;
}

void MainWindow::settiff()
{
    setSnapshotFormat(".tiff", 0, -1);
}

void MainWindow::setbmp()
{
    setSnapshotFormat(".bmp", 1, -1);
}

void MainWindow::setpng()
{
    setSnapshotFormat(".png", 2, -1);
}

void MainWindow::setjpgH()
{
    setSnapshotFormat(".jpg", 3, 100);
}

void MainWindow::setjpgS()
{
    setSnapshotFormat(".jpg", 4, 90);
}

void MainWindow::setjpgL()
{
    setSnapshotFormat(".jpg", 5, 60);
}

void MainWindow::on_horizontalSlider_sliderReleased()
{
    mainPreview->sliderReleased();
}

void MainWindow::on_horizontalSlider_sliderPressed()
{
    mainPreview->sliderPressed();
}

void MainWindow::on_horizontalSlider_sliderMoved(int position)
{
    mainPreview->sliderMoved(position);
}

// Saves the picture shown now as the next free "picN" of the snapshot folder.
void MainWindow::on_captureButton_clicked()
{
    if (!ui->treeWidget->currentIndex().isValid())
        return;
    const QImage picture = mainPreview->snapshotPicture();
    const QString path = nextSnapshotPath(snapshotFolder, snapshotExtension);
    const QString failure = saveSnapshot(picture, path, snapshotQuality);
    ui->textEdit->append(QString("%1 %2").arg(picture.sizeInBytes()).arg(failure.isEmpty() ? "true" : "false"));
    if (!failure.isEmpty())
        QMessageBox::warning(this, windowTitle(),
                             tr("The snapshot could not be saved as %1:\n%2").arg(QDir::toNativeSeparators(path), failure));
}

void MainWindow::on_volumeHSlider_valueChanged(int value)
{
    mainPreview->setVolume(value);
}

void MainWindow::on_StopButton_clicked()
{
    mainPreview->stop();
}

void MainWindow::on_MuteButton_clicked()
{
    mainPreview->mute();
}

void MainWindow::on_unMuteButton_clicked()
{
    mainPreview->unMute();
}

void MainWindow::on_PauseButton_clicked()
{
    mainPreview->togglePauseButton();
}

// Plays the current job's input file.
void MainWindow::on_PlayButton_clicked()
{
    previewedJob = ui->treeWidget->currentItem();
    mainPreview->play(previewedJob ? JobRow::of(previewedJob).inputPath() : QString());
}

// Asks for the snapshot folder; a cancelled choice changes nothing.
void MainWindow::setSnapshotFolder()
{
    const QString folder = chooseFolder(this, tr("Open Directory"), snapshotFolder);
    if (folder.isEmpty())
        return;
    snapshotFolder = folderWithTrailingSeparator(folder);
    AppSettings().setSnapshotFolder(snapshotFolder);
}

void MainWindow::openSnapshotFolder()
{
    openFolderInFileManager(snapshotFolder);
}

// The snapshot menu holds a playing preview while it is open.
void MainWindow::on_setCaptureButton_pressed()
{
    const bool wasPlaying = mainPreview->isPlaying();
    if (wasPlaying)
        on_PauseButton_clicked();
    ui->setCaptureButton->showMenu();
    if (wasPlaying)
        on_PauseButton_clicked();
}

void MainWindow::scanTimer()
{
    mainPreview->pollPosition();
}

void MainWindow::upImage()
{
    repaintTimer.stop();
    ui->MovieWidget->update();
}

void MainWindow::NowStop()
{
    mainPreview->finishStop();
}
