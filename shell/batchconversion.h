#pragma once
// Converting the checked jobs: the batch start and end, the layout of the
// conversion controls and the progress row, pause, continue and stop, the idle
// poll between batches and the hidden log.
#include "jobs/controllock.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTimer>
#include <functional>

class BatchScheduler;
class JobListFace;
class PreviewTransport;
class ProfileRow;
class ProgressRow;
class QMainWindow;
class ShutdownAfterBatch;
class WindowMenus;

namespace Ui {
class MainWindow;
}

// The areas of the window a batch changes.
struct BatchSurroundings {
    JobListFace &face;
    ProgressRow &progressRow;
    WindowMenus &menus;
    ProfileRow &profileRow;
    PreviewTransport &preview;
    ShutdownAfterBatch &shutdown;
};

class BatchConversion {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    BatchConversion(QMainWindow *window, Ui::MainWindow *form, const BatchSurroundings &surroundings);

    bool isConverting() const;
    // The checked jobs convert one after another; the window switches its
    // layout once the scheduler has taken the batch up.
    void start();
    // Pause holds the batch: the running encoder is suspended and no job starts.
    void pause();
    void resume();
    // Ends a running batch: the encoder is ended and gone when this returns.
    void stop();
    // Runs 'ended' whenever a batch ends, for as long as 'context' lives.
    void whenBatchEnds(QObject *context, const std::function<void()> &ended);

    // The idle poll keeps the check-all box, the conversion controls and the
    // welcome picture in step with the list.
    void pollIdleList();
    // The idle poll runs again soon; stopped while the list changes under it.
    void armIdlePoll();
    void holdIdlePoll();

    void appendToLog(const QString &text);

private:
    void showConvertingLayout();
    void showIdleLayout(bool batchCompleted);
    void lockJobEditing();
    void unlockJobEditing();
    void warnOnceOfUnrecordedOutput(const QStringList &recordFolders);

    QMainWindow *window;
    Ui::MainWindow *ui;
    BatchSurroundings around;
    BatchScheduler *scheduler;    // runs the checked jobs through the encoder; a child of the window
    ControlLock jobEditingLock;   // what may not touch the jobs while a batch runs
    QTimer idleCheckTimer;
    bool toldOfUnrecordedOutput = false;
};
