// The preview's transport controls and snapshots (shell/previewtransport.*).
#include "shell/mainwindow.h"

#include "player/mainpreview.h"
#include "previewtransport.h"

void MainWindow::settiff()
{
    preview->setSnapshotFormat(".tiff", 0, -1);
}

void MainWindow::setbmp()
{
    preview->setSnapshotFormat(".bmp", 1, -1);
}

void MainWindow::setpng()
{
    preview->setSnapshotFormat(".png", 2, -1);
}

void MainWindow::setjpgH()
{
    preview->setSnapshotFormat(".jpg", 3, 100);
}

void MainWindow::setjpgS()
{
    preview->setSnapshotFormat(".jpg", 4, 90);
}

void MainWindow::setjpgL()
{
    preview->setSnapshotFormat(".jpg", 5, 60);
}

void MainWindow::on_horizontalSlider_sliderReleased()
{
    preview->preview().sliderReleased();
}

void MainWindow::on_horizontalSlider_sliderPressed()
{
    preview->preview().sliderPressed();
}

void MainWindow::on_horizontalSlider_sliderMoved(int position)
{
    preview->preview().sliderMoved(position);
}

void MainWindow::on_captureButton_clicked()
{
    preview->captureSnapshot();
}

void MainWindow::on_volumeHSlider_valueChanged(int value)
{
    preview->preview().setVolume(value);
}

void MainWindow::on_StopButton_clicked()
{
    preview->preview().stop();
}

void MainWindow::on_MuteButton_clicked()
{
    preview->preview().mute();
}

void MainWindow::on_unMuteButton_clicked()
{
    preview->preview().unMute();
}

void MainWindow::on_PauseButton_clicked()
{
    preview->preview().togglePauseButton();
}

void MainWindow::on_PlayButton_clicked()
{
    preview->playCurrentJob();
}

void MainWindow::setSnapshotFolder()
{
    preview->chooseSnapshotFolder();
}

void MainWindow::openSnapshotFolder()
{
    preview->openSnapshotFolder();
}

void MainWindow::on_setCaptureButton_pressed()
{
    preview->showSnapshotMenu();
}

void MainWindow::scanTimer()
{
    preview->preview().pollPosition();
}

void MainWindow::upImage()
{
    preview->repaint();
}

void MainWindow::NowStop()
{
    preview->preview().finishStop();
}
