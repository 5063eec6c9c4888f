// Converting: the batch start and end, the idle poll, progress and log, pause,
// continue and stop. The batch scheduler runs the encoder and the job rows; the
// window follows its signals.
#include "shell/mainwindow.h"

#include "jobs/batchlist.h"
#include "jobs/batchscheduler.h"
#include "jobs/checkedjobtally.h"
#include "jobs/quietsetters.h"
#include "profilerow.h"
#include "progressrow.h"
#include "ui_MainWindowForm.h"
#include "windowmenus.h"

#include <QCheckBox>
#include <QDir>
#include <QTextCursor>
#include <QTextDocument>

namespace {
constexpr int idlePollFirstMs = 100;
constexpr int idlePollIntervalMs = 200;
constexpr int logLineLimit = 2000;
}

bool MainWindow::isConverting() const
{
    return batchScheduler->isConverting();
}

void MainWindow::stopConversion()
{
    batchScheduler->stop();
}

void MainWindow::connectBatchScheduler()
{
    ui->textEdit->document()->setMaximumBlockCount(logLineLimit);
    connect(batchScheduler, &BatchScheduler::batchStarted, this, &MainWindow::showConvertingLayout);
    connect(batchScheduler, &BatchScheduler::batchEnded, this,
            [this](BatchScheduler::BatchEnd how) { showIdleLayout(how == BatchScheduler::BatchEnd::Completed); });
    connect(batchScheduler, &BatchScheduler::progressChanged, this,
            [this](int overallPercent, const QString &percentText, const QString &elapsedText,
                   const QString &remainingText) {
                progressRow->showProgress(overallPercent, percentText, elapsedText, remainingText);
            });
    connect(batchScheduler, &BatchScheduler::commandStarted, this, &MainWindow::logCommand);
    connect(batchScheduler, &BatchScheduler::encoderOutput, this, &MainWindow::outputCommand);
}

// The checked jobs convert one after another; the window switches its layout
// once the scheduler has taken the batch up.
void MainWindow::on_ConvertePushButton_clicked()
{
    if (ui->StopButton->isEnabled())
        on_StopButton_clicked();
    const QString unusable = unusableOutputFolder(ui->treeWidget);
    if (!unusable.isEmpty()) {
        showWarning(tr("The output folder \"%1\" cannot be created or written to. Choose another output folder.")
                        .arg(QDir::toNativeSeparators(unusable)));
        return;
    }
    batchScheduler->start();
}

void MainWindow::showConvertingLayout()
{
    ui->ConvertePushButton->hide();
    ui->PauseContinue->show();
    ui->PauseContinue->setEnabled(false);
    ui->PausePushButton->setEnabled(true);
    ui->StopConvertePushButton->setEnabled(true);
    progressRow->setVisible(true);
    setConvertControlsEnabled(false);
    lockJobEditing();
    disconnectSelectionHandler();
    ui->progressAll->setValue(0);
    idleCheckTimer.stop();
}

// After the last job, and after Stop.
void MainWindow::showIdleLayout(bool batchCompleted)
{
    reconnectSelectionHandler();
    ui->labelShowState->clear();
    progressRow->setVisible(false);
    ui->StopConvertePushButton->setEnabled(false);
    ui->PauseContinue->hide();
    ui->PausePushButton->setEnabled(false);
    ui->ConvertePushButton->show();
    unlockJobEditing();
    if (batchCompleted) {
        armShutdownAfterBatch();
        if (ui->treeWidget->topLevelItemCount() > 0)
            checkAllBox->setCheckState(Qt::Unchecked);
    }
    // The idle poll enables Convert again while jobs are checked.
    ui->ConvertePushButton->setEnabled(false);
    ui->progressAll->setValue(0);
    idleCheckTimer.start(idlePollFirstMs);
}

// While a batch runs nothing may probe, remove, clear, merge or edit a job:
// the list's rows and their arguments are what the scheduler works through.
void MainWindow::lockJobEditing()
{
    setAcceptDrops(false);
    ui->treeWidget->setAcceptDrops(false);
    jobEditingLock.lock({ui->AddFile, ui->mergeFile, ui->pushButtonClear, ui->pushButtonRemove, ui->pushButtonRename,
                         ui->browsePushButton, ui->SettingButton, ui->editVideo, ui->editVideo_Trim,
                         ui->editVideo_Effect, ui->comboBoxProfile, ui->comboBoxProDE, ui->comboBoxProFr,
                         ui->comboBoxProJa, profileRow->choosers().jobChooser()},
                        {menus->openFilesAction, menus->openFolderAction, menus->trimAction, menus->effectAction, menus->cropAction, menus->mergeAction,
                         menus->removeAction, menus->clearAllAction, menus->addFilesContextAction, menus->deleteContextAction,
                         menus->cleanContextAction});
}

void MainWindow::unlockJobEditing()
{
    jobEditingLock.release();
    setAcceptDrops(true);
    ui->treeWidget->setAcceptDrops(true);
}

// The hidden log: every command started, one element a line, and what the encoder wrote.
void MainWindow::logCommand(const QStringList &command)
{
    appendToLog(command.join('\n') + '\n');
}

void MainWindow::outputCommand(const QString &encoderText)
{
    appendToLog(encoderText);
}

void MainWindow::appendToLog(const QString &text)
{
    QTextCursor end(ui->textEdit->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

// The idle poll keeps the check-all box, the conversion controls and the
// welcome picture in step with the list. Armed sooner after a change, it then
// repeats at its own pace on the same timer.
void MainWindow::checkTimer()
{
    if (isConverting()) {
        idleCheckTimer.stop();
        return;
    }
    const int listed = ui->treeWidget->topLevelItemCount();
    const int checked = checkedJobs->checkedJobs();
    setCheckStateWhenDifferent(checkAllBox, checkAllState(listed, checked));
    showListFace(listed, checked);
    if (idleCheckTimer.interval() != idlePollIntervalMs)
        idleCheckTimer.start(idlePollIntervalMs);
}

void MainWindow::showListFace(int listed, int checked)
{
    setConvertControlsEnabled(checked > 0);
    if (checked == 0) {
        for (QWidget *widget : {static_cast<QWidget *>(ui->SettingButton), static_cast<QWidget *>(ui->editVideo),
                                static_cast<QWidget *>(ui->editVideo_Trim),
                                static_cast<QWidget *>(ui->editVideo_Effect)})
            widget->setEnabled(false);
    }
    if (listed > 0 && checked == 0) {
        for (QLabel *label : {ui->lab_AudioCodec, ui->lab_FrameRate, ui->lab_OutputFormat, ui->lab_VideoCodec,
                              ui->lab_VideoSize, ui->lab_VodecBitrate})
            clearWhenNotEmpty(label);
    }
    // The welcome picture is drawn by the frame's disabled style.
    ui->frameBackPic->setEnabled(listed > 0);
    setWelcomePictureVisible(listed == 0);
}

void MainWindow::on_StopConvertePushButton_clicked()
{
    stopConversion();
}

// Pause holds the batch: the running encoder is suspended and no job starts.
void MainWindow::on_PausePushButton_clicked()
{
    if (!batchScheduler->pause())
        return;
    ui->PauseContinue->setEnabled(true);
    ui->PauseContinue->show();
    ui->ConvertePushButton->hide();
    ui->PausePushButton->setEnabled(false);
}

void MainWindow::on_PauseContinue_clicked()
{
    if (!batchScheduler->resume())
        return;
    ui->PauseContinue->hide();
    ui->ConvertePushButton->show();
    ui->PausePushButton->setEnabled(true);
}
