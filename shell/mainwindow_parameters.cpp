// The profile row and the output parameters (shell/profilerow.*).
#include "shell/mainwindow.h"

#include "profilerow.h"
#include "ui_MainWindowForm.h"

void MainWindow::combox3_activated(QModelIndex index)
{
    profileRow->applyToSelectedJobs(index);
}

void MainWindow::combox_activated(QModelIndex index)
{
    profileRow->applyToCurrentJob(index);
}

void MainWindow::on_Vcodec_activated(int index)
{
    profileRow->changeJobParameter(Parameter::Vcodec, index);
}

void MainWindow::on_VSize_activated(int index)
{
    profileRow->changeJobParameter(Parameter::VSize, index);
}

void MainWindow::on_VBitrate_activated(QString)
{
    profileRow->changeJobParameter(Parameter::VBitrate, ui->VBitrate->currentIndex());
}

void MainWindow::on_VframeRate_activated(int index)
{
    profileRow->changeJobParameter(Parameter::VframeRate, index);
}

void MainWindow::on_Vaspect_activated(QString)
{
    profileRow->changeJobParameter(Parameter::Vaspect, ui->Vaspect->currentIndex());
}

void MainWindow::on_Acodec_activated(int index)
{
    profileRow->changeJobParameter(Parameter::Acodec, index);
}

void MainWindow::on_ASamplerate_activated(int index)
{
    profileRow->changeJobParameter(Parameter::ASamplerate, index);
}

void MainWindow::on_ABitrate_activated(int index)
{
    profileRow->changeJobParameter(Parameter::ABitrate, index);
}

void MainWindow::on_AChannels_activated(int index)
{
    profileRow->changeJobParameter(Parameter::AChannels, index);
}

void MainWindow::on_SettingButton_clicked()
{
    profileRow->openSettingsDialog();
}

void MainWindow::on_ProfileDevice_activated(QString)
{
}

void MainWindow::on_ProfileDetails_activated(int)
{
}
