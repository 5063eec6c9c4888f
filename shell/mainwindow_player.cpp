// The preview's transport controls and snapshots.
#include "shell/mainwindow.h"

#include "platform/desktop.h"
#include "widgets/folderdialog.h"
#include "settings/settings.h"

void MainWindow::setSnapshotFormat(const QString &extension, int formatIndex)
{
    snapshotExtension = extension;
    snapshotFormatIndex = formatIndex;
}

void MainWindow::settiff()
{
    setSnapshotFormat(".tiff", 0);
}

void MainWindow::setbmp()
{
    setSnapshotFormat(".bmp", 1);
}

void MainWindow::setpng()
{
    setSnapshotFormat(".png", 2);
}

void MainWindow::setjpgH()
{
    setSnapshotFormat(".jpg", 3);
}

void MainWindow::setjpgS()
{
    setSnapshotFormat(".jpg", 4);
}

void MainWindow::setjpgL()
{
    setSnapshotFormat(".jpg", 5);
}

void MainWindow::on_horizontalSlider_sliderReleased()
{
}

void MainWindow::on_horizontalSlider_sliderPressed()
{
}

void MainWindow::on_horizontalSlider_sliderMoved(int)
{
}

void MainWindow::on_captureButton_clicked()
{
}

void MainWindow::on_volumeHSlider_valueChanged(int)
{
}

void MainWindow::on_StopButton_clicked()
{
}

void MainWindow::on_MuteButton_clicked()
{
}

void MainWindow::on_unMuteButton_clicked()
{
}

void MainWindow::on_PauseButton_clicked()
{
}

void MainWindow::on_PlayButton_clicked()
{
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
    platform::openFolder(snapshotFolder);
}

void MainWindow::on_setCaptureButton_pressed()
{
}

void MainWindow::scanTimer()
{
}

void MainWindow::upImage()
{
}

void MainWindow::NowStop()
{
}
