#include "batchconversion.h"

#include "jobs/batchlist.h"
#include "jobs/batchscheduler.h"
#include "joblistface.h"
#include "player/mainpreview.h"
#include "previewtransport.h"
#include "profilerow.h"
#include "progressrow.h"
#include "shutdownafterbatch.h"
#include "ui_MainWindowForm.h"
#include "windowmenus.h"
#include "windowwarning.h"

#include <QDir>
#include <QMainWindow>
#include <QTextCursor>
#include <QTextDocument>

#include <utility>

namespace {
constexpr int idlePollFirstMs = 100;
constexpr int idlePollIntervalMs = 200;
constexpr int logLineLimit = 2000;
}

BatchConversion::BatchConversion(QMainWindow *window, Ui::MainWindow *form, const BatchSurroundings &surroundings)
    : window(window)
    , ui(form)
    , around(surroundings)
    , scheduler(new BatchScheduler(form->treeWidget, window))
{
    ui->textEdit->document()->setMaximumBlockCount(logLineLimit);
    QObject::connect(scheduler, &BatchScheduler::batchStarted, window, [this] { showConvertingLayout(); });
    QObject::connect(scheduler, &BatchScheduler::batchEnded, window, [this](BatchScheduler::BatchEnd how) {
        showIdleLayout(how == BatchScheduler::BatchEnd::Completed);
    });
    QObject::connect(scheduler, &BatchScheduler::progressChanged, window,
                     [this](int overallPercent, const QString &percentText, const QString &elapsedText,
                            const QString &remainingText) {
                         around.progressRow.showProgress(overallPercent, percentText, elapsedText, remainingText);
                     });
    // The hidden log: every command started, one element a line, and what the encoder wrote.
    QObject::connect(scheduler, &BatchScheduler::commandStarted, window,
                     [this](const QStringList &command) { appendToLog(command.join('\n') + '\n'); });
    QObject::connect(scheduler, &BatchScheduler::encoderOutput, window,
                     [this](const QString &text) { appendToLog(text); });
    QObject::connect(scheduler, &BatchScheduler::partialOutputUnrecorded, window,
                     [this](const QStringList &recordFolders) { warnOnceOfUnrecordedOutput(recordFolders); });
    QObject::connect(&idleCheckTimer, &QTimer::timeout, window, [this] { pollIdleList(); });
}

bool BatchConversion::isConverting() const
{
    return scheduler->isConverting();
}

void BatchConversion::start()
{
    if (ui->StopButton->isEnabled())
        around.preview.preview().stop();
    const QString unusable = unusableOutputFolder(ui->treeWidget);
    if (!unusable.isEmpty()) {
        showWarning(window, tr("The output folder \"%1\" cannot be created or written to. Choose another output folder.")
                                .arg(QDir::toNativeSeparators(unusable)));
        return;
    }
    scheduler->start();
}

void BatchConversion::stop()
{
    scheduler->stop();
}

void BatchConversion::whenBatchEnds(QObject *context, const std::function<void()> &ended)
{
    QObject::connect(scheduler, &BatchScheduler::batchEnded, context, [ended] { ended(); });
}

void BatchConversion::pause()
{
    if (!scheduler->pause())
        return;
    ui->PauseContinue->setEnabled(true);
    ui->PauseContinue->show();
    ui->ConvertePushButton->hide();
    ui->PausePushButton->setEnabled(false);
}

void BatchConversion::resume()
{
    if (!scheduler->resume())
        return;
    ui->PauseContinue->hide();
    ui->ConvertePushButton->show();
    ui->PausePushButton->setEnabled(true);
}

void BatchConversion::showConvertingLayout()
{
    ui->ConvertePushButton->hide();
    ui->PauseContinue->show();
    ui->PauseContinue->setEnabled(false);
    ui->PausePushButton->setEnabled(true);
    ui->StopConvertePushButton->setEnabled(true);
    around.progressRow.setVisible(true);
    around.face.setConvertControlsEnabled(false);
    lockJobEditing();
    around.face.disconnectSelectionHandler();
    around.progressRow.resetBar();
    idleCheckTimer.stop();
}

// After the last job, and after Stop.
void BatchConversion::showIdleLayout(bool batchCompleted)
{
    around.face.reconnectSelectionHandler();
    around.progressRow.clearStateLine();
    around.progressRow.setVisible(false);
    ui->StopConvertePushButton->setEnabled(false);
    ui->PauseContinue->hide();
    ui->PausePushButton->setEnabled(false);
    ui->ConvertePushButton->show();
    unlockJobEditing();
    if (batchCompleted) {
        around.shutdown.armAfterBatch();
        if (ui->treeWidget->topLevelItemCount() > 0)
            around.face.uncheckAllBox();
    }
    // The idle poll enables Convert again while jobs are checked.
    ui->ConvertePushButton->setEnabled(false);
    around.progressRow.resetBar();
    idleCheckTimer.start(idlePollFirstMs);
}

// While a batch runs nothing may probe, remove, clear, merge or edit a job:
// the list's rows and their arguments are what the scheduler works through.
void BatchConversion::lockJobEditing()
{
    window->setAcceptDrops(false);
    ui->treeWidget->setAcceptDrops(false);
    const WindowMenus &menus = around.menus;
    jobEditingLock.lock({ui->AddFile, ui->mergeFile, ui->pushButtonClear, ui->pushButtonRemove, ui->pushButtonRename,
                         ui->browsePushButton, ui->SettingButton, ui->editVideo, ui->editVideo_Trim,
                         ui->editVideo_Effect, ui->comboBoxProfile, ui->comboBoxProDE, ui->comboBoxProFr,
                         ui->comboBoxProJa, around.profileRow.choosers().jobChooser()},
                        {menus.openFilesAction, menus.openFolderAction, menus.trimAction, menus.effectAction,
                         menus.cropAction, menus.mergeAction, menus.removeAction, menus.clearAllAction,
                         menus.addFilesContextAction, menus.deleteContextAction, menus.cleanContextAction});
}

void BatchConversion::unlockJobEditing()
{
    jobEditingLock.release();
    window->setAcceptDrops(true);
    ui->treeWidget->setAcceptDrops(true);
}

// The jobs convert under their hidden names all the same; the user learns
// once a run that a killed run's hidden file would stay.
void BatchConversion::warnOnceOfUnrecordedOutput(const QStringList &recordFolders)
{
    if (std::exchange(toldOfUnrecordedOutput, true))
        return;
    QStringList shown;
    for (const QString &folder : recordFolders)
        shown << QDir::toNativeSeparators(folder);
    showWarning(window, tr("An interrupted conversion cannot be cleaned up: none of these folders can be written to:\n"
                           "%1\nIf the converter is ended abruptly (killed, a crash, a power cut), the unfinished "
                           "hidden file \".NAME.converting-...\" stays in the output folder. The conversion goes on.")
                            .arg(shown.join('\n')));
}

void BatchConversion::appendToLog(const QString &text)
{
    QTextCursor end(ui->textEdit->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

// Armed sooner after a change, the poll then repeats at its own pace on the same timer.
void BatchConversion::pollIdleList()
{
    if (isConverting()) {
        idleCheckTimer.stop();
        return;
    }
    const int listed = ui->treeWidget->topLevelItemCount();
    const int checked = around.face.checkedJobs();
    around.face.showCheckAllState(listed, checked);
    around.face.showListState(listed, checked);
    if (idleCheckTimer.interval() != idlePollIntervalMs)
        idleCheckTimer.start(idlePollIntervalMs);
}

void BatchConversion::armIdlePoll()
{
    idleCheckTimer.start(idlePollFirstMs);
}

void BatchConversion::holdIdlePoll()
{
    idleCheckTimer.stop();
}
