/*
 * Puts a BatchScheduler to work for the window. The scheduler runs the jobs, while this class
 * switches the Convert, Pause, Resume and Stop controls, locks job editing and fills the hidden
 * log from the scheduler's signals. batchStarted leads to the converting layout and batchEnded to
 * the idle layout, which restarts the idle poll. Between batches, the poll reports the listed job
 * count through idleListPolled. start checks the output folders before asking the scheduler, and
 * pause and resume change the buttons only when the scheduler agrees.
 */
#include "batchconversion.h"

#include "jobs/batchlist.h"
#include "jobs/batchscheduler.h"
#include "windowwarning.h"

#include <QAbstractButton>
#include <QDir>
#include <QMainWindow>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>

#include <utility>

namespace {
// The first poll comes 100 ms after a change and later polls every 200 ms; the log keeps at most
// 2000 lines.
constexpr int idlePollFirstMs = 100;
constexpr int idlePollIntervalMs = 200;
constexpr int logLineLimit = 2000;
}

BatchConversion::BatchConversion(QMainWindow *window, const BatchWidgets &widgets)
    : window(window)
    , widgets(widgets)
    , scheduler(new BatchScheduler(widgets.jobList, window))
{
    // With a block limit, the document drops its oldest lines, so a long batch's encoder output
    // cannot grow the log without end.
    widgets.log->document()->setMaximumBlockCount(logLineLimit);
    // These lambdas use the window as context object, so Qt disconnects them when the window is
    // destroyed.
    QObject::connect(scheduler, &BatchScheduler::batchStarted, window, [this] { showConvertingLayout(); });
    QObject::connect(scheduler, &BatchScheduler::batchEnded, window, [this](BatchScheduler::BatchEnd how) {
        // Only a Completed end counts, so ending by Stop shows the idle layout without
        // batchCompleted.
        showIdleLayout(how == BatchScheduler::BatchEnd::Completed);
    });
    QObject::connect(scheduler, &BatchScheduler::progressChanged, this, &BatchConversion::progressChanged);
    // The hidden log: every command started, one element a line, and what the encoder wrote.
    QObject::connect(scheduler, &BatchScheduler::commandStarted, window,
                     [this](const QStringList &command) { appendToLog(command.join('\n') + '\n'); });
    QObject::connect(scheduler, &BatchScheduler::encoderOutput, window,
                     [this](const QString &text) { appendToLog(text); });
    QObject::connect(scheduler, &BatchScheduler::partialOutputUnrecorded, window,
                     [this](const QStringList &recordFolders) { warnOnceOfUnrecordedOutput(recordFolders); });
    // The timer repeats, since it is not single-shot; pollIdleList chooses its interval.
    QObject::connect(&idleCheckTimer, &QTimer::timeout, window, [this] { pollIdleList(); });
    // A job listed, however it came, keeps the idle poll running.
    QObject::connect(widgets.jobList->model(), &QAbstractItemModel::rowsInserted, window, [this] {
        // During a batch the poll stays off, because showConvertingLayout stopped it.
        if (!isConverting())
            armIdlePoll();
    });
    connect(widgets.convert, &QAbstractButton::clicked, this, &BatchConversion::start);
    connect(widgets.pause, &QAbstractButton::clicked, this, &BatchConversion::pause);
    connect(widgets.resume, &QAbstractButton::clicked, this, &BatchConversion::resume);
    connect(widgets.stop, &QAbstractButton::clicked, this, &BatchConversion::stop);
}

bool BatchConversion::isConverting() const
{
    return scheduler->isConverting();
}

void BatchConversion::start()
{
    emit aboutToStart();
    // aboutToStart has already gone out, so the preview stops even when the batch is refused here.
    const QString unusable = unusableOutputFolder(widgets.jobList);
    if (!unusable.isEmpty()) {
        showWarning(window, QCoreApplication::translate("MainWindow", "The output folder \"%1\" cannot be created or "
                                                                      "written to. Choose another output folder.")
                                .arg(QDir::toNativeSeparators(unusable)));
        return;
    }
    scheduler->start();
}

void BatchConversion::stop()
{
    scheduler->stop();
}

void BatchConversion::pause()
{
    // A false return means the scheduler did not pause, and the buttons stay as they were.
    if (!scheduler->pause())
        return;
    // Resume takes Convert's place, and Pause is disabled so it cannot be asked twice.
    widgets.resume->setEnabled(true);
    widgets.resume->show();
    widgets.convert->hide();
    widgets.pause->setEnabled(false);
}

void BatchConversion::resume()
{
    if (!scheduler->resume())
        return;
    widgets.resume->hide();
    widgets.convert->show();
    widgets.pause->setEnabled(true);
}

void BatchConversion::showConvertingLayout()
{
    widgets.convert->hide();
    // Resume holds Convert's spot but stays disabled until a pause succeeds.
    widgets.resume->show();
    widgets.resume->setEnabled(false);
    widgets.pause->setEnabled(true);
    widgets.stop->setEnabled(true);
    emit convertingLayoutShown();
    lockJobEditing();
    // The rows now belong to the batch, so the idle poll stays silent.
    idleCheckTimer.stop();
}

// After the last job, and after Stop.
void BatchConversion::showIdleLayout(bool batchCompleted)
{
    emit idleLayoutShown();
    widgets.stop->setEnabled(false);
    widgets.resume->hide();
    widgets.pause->setEnabled(false);
    widgets.convert->show();
    unlockJobEditing();
    if (batchCompleted)
        emit this->batchCompleted();
    // The idle poll enables Convert again while jobs are checked.
    widgets.convert->setEnabled(false);
    // The first poll after a batch comes in 100 ms; pollIdleList then moves to the 200 ms pace.
    idleCheckTimer.start(idlePollFirstMs);
}

// While a batch runs nothing may probe, remove, clear, merge or edit a job:
// the list's rows and their arguments are what the scheduler works through.
void BatchConversion::lockJobEditing()
{
    window->setAcceptDrops(false);
    widgets.jobList->setAcceptDrops(false);
    // The chooser is fetched now, so it is the one in the row selected when the batch starts.
    jobEditingLock.lock(widgets.jobEditingControls + QList<QWidget *>{widgets.jobChooser()}, widgets.jobEditingActions);
}

void BatchConversion::unlockJobEditing()
{
    jobEditingLock.release();
    window->setAcceptDrops(true);
    widgets.jobList->setAcceptDrops(true);
}

// The jobs convert under their hidden names all the same; the user learns
// once a run that a killed run's hidden file would stay.
void BatchConversion::warnOnceOfUnrecordedOutput(const QStringList &recordFolders)
{
    // std::exchange sets the flag and returns its old value; nothing shown here clears it, so
    // every later call returns at once.
    if (std::exchange(toldOfUnrecordedOutput, true))
        return;
    QStringList shown;
    for (const QString &folder : recordFolders)
        shown << QDir::toNativeSeparators(folder);
    showWarning(window, QCoreApplication::translate(
                            "MainWindow",
                            "An interrupted conversion cannot be cleaned up: none of these folders can be written to:\n"
                            "%1\nIf the converter is ended abruptly (killed, a crash, a power cut), the unfinished "
                            "hidden file \".NAME.converting-...\" stays in the output folder. The conversion goes on.")
                            .arg(shown.join('\n')));
}

void BatchConversion::appendToLog(const QString &text)
{
    // insertText at the end, unlike append, adds no line break, so encoder output that arrives in
    // pieces joins up on the same line.
    QTextCursor end(widgets.log->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text);
}

// Armed sooner after a change, the poll then repeats at its own pace on the same timer.
void BatchConversion::pollIdleList()
{
    // If a batch has begun, the poll ends itself.
    if (isConverting()) {
        idleCheckTimer.stop();
        return;
    }
    emit idleListPolled(widgets.jobList->topLevelItemCount());
    // Example: armed at 100 ms, the first timeout emits and restarts at 200 ms; later timeouts
    // find 200 and keep running without a restart.
    if (idleCheckTimer.interval() != idlePollIntervalMs)
        idleCheckTimer.start(idlePollIntervalMs);
}

void BatchConversion::armIdlePoll()
{
    // start restarts a running timer, so rows inserted one after another keep pushing the first
    // poll 100 ms ahead.
    idleCheckTimer.start(idlePollFirstMs);
}

void BatchConversion::holdIdlePoll()
{
    // The poll stays off until armIdlePoll, a row insertion outside a batch, or the end of a batch
    // arms it again.
    idleCheckTimer.stop();
}
