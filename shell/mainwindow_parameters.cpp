// The hidden parameter combos that hold the current job's choices, and the
// profile settings dialog.
#include "shell/mainwindow.h"

#include "jobs/core/jobparameters.h"
#include "jobs/jobrow.h"
#include "parameters/outputname.h"
#include "parameters/profilefile.h"
#include "ui_MainWindowForm.h"

#include <QDir>

namespace {
constexpr int aspectEntry = 6; // entry of Vaspect in a job's savedIndexes

// What the parameter combos hold from the start: MP4 with H.264 and AAC.
const QString defaultProfileFile = QStringLiteral("mp4_video.format.xml");

// The profiles of the program folder, the working directory.
QString profilesFolder()
{
    return QDir::current().absoluteFilePath(QStringLiteral("profiles"));
}
}

void MainWindow::fillDeviceCategories()
{
    ui->ProfileDevice->addItems({"General Video", "General Audio", "iPad", "iPhone", "iPod", "Apple TV", "HD-Video",
                                 "XBox360", "PSP", "PS3", "Wii", "Mobile Phone", "Android", "Android Pad",
                                 "Windows Phone"});
}

// Until the profile choosers list the catalogue, each of them shows the default
// profile, and the parameter combos hold what it offers.
void MainWindow::loadDefaultProfile()
{
    loadProfileFile(defaultProfileFile);
    const QString displayText = profileDisplayText(profilesFolder(), defaultProfileFile);
    if (displayText.isEmpty())
        return;
    for (QComboBox *chooser : {ui->comboBoxProfile, ui->comboBoxProDE, ui->comboBoxProFr, ui->comboBoxProJa})
        chooser->addItem(displayText);
}

// Reads the profile's parameter part into the hidden combos, its defaults
// current; the current job's output name takes the profile's extension. A
// profile that cannot be read leaves the combos empty and the rest as it was.
void MainWindow::loadProfileFile(QString fileName)
{
    const std::optional<ProfileDefaults> defaults =
        readProfileFile(profilesFolder(), fileName,
                        {ui->Vcodec, ui->VSize, ui->VBitrate, ui->VframeRate, ui->Acodec, ui->ASamplerate,
                         ui->ABitrate, ui->AChannels});
    if (!defaults)
        return;
    profileVideoCodecIndex = defaults->videoCodecIndex;
    profileAudioCodecIndex = defaults->audioCodecIndex;
    outputFormat = defaults->extension.toUpper();
    setOutputNameExtension(outputFormat);
}

// The current job's Output File text takes the extension; the list gets the
// keyboard focus.
void MainWindow::setOutputNameExtension(const QString &extension)
{
    QTreeWidget *list = ui->treeWidget;
    if (list->topLevelItemCount() == 0) {
        list->setFocus(Qt::OtherFocusReason);
        return;
    }
    QTreeWidgetItem *job = list->currentItem();
    if (!job)
        return;
    job->setText(JobColumn::OutputFile, outputNameWithExtension(job->text(JobColumn::OutputFile), extension));
    list->setFocus(Qt::OtherFocusReason);
}

// Records the chosen aspect on the current job and, unless it is "default",
// puts it into the job's encoder arguments.
void MainWindow::on_Vaspect_activated(QString)
{
    QTreeWidgetItem *job = ui->treeWidget->currentItem();
    if (!job)
        return;
    JobRow row(job);
    const int index = ui->Vaspect->currentIndex();
    row.setSavedIndex(aspectEntry, index);
    JobArguments arguments = row.arguments();
    JobParameters::setAspect(arguments, ui->Vaspect->currentText(), index);
    row.setArguments(arguments);
}

void MainWindow::on_SettingButton_clicked()
{
}

void MainWindow::on_ProfileDevice_activated(QString)
{
}

void MainWindow::on_ProfileDetails_activated(int)
{
}

void MainWindow::on_Vcodec_activated(int)
{
}

void MainWindow::on_VSize_activated(int)
{
}

void MainWindow::on_VBitrate_activated(QString)
{
}

void MainWindow::on_VframeRate_activated(int)
{
}

void MainWindow::on_Acodec_activated(int)
{
}

void MainWindow::on_ASamplerate_activated(int)
{
}

void MainWindow::on_ABitrate_activated(int)
{
}

void MainWindow::on_AChannels_activated(int)
{
}

void MainWindow::combox_activated(QModelIndex)
{
}

void MainWindow::combox3_activated(QModelIndex)
{
}
