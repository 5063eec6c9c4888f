#pragma once
// Converting the checked jobs: the batch start and end, the layout of the
// conversion controls, pause, continue and stop, the idle poll between
// batches and the hidden log. What a batch changes beyond its own controls it
// tells through its signals.
#include "jobs/controllock.h"

#include <QCoreApplication>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

class BatchScheduler;
class QAbstractButton;
class QAction;
class QMainWindow;
class QTextEdit;
class QTreeWidget;
class QWidget;

// The batch's widgets in the window's form.
struct BatchWidgets {
    QTreeWidget *jobList = nullptr;
    QAbstractButton *convert = nullptr;
    QAbstractButton *pause = nullptr;
    QAbstractButton *resume = nullptr;
    QAbstractButton *stop = nullptr;
    QTextEdit *log = nullptr; // hidden
    // What may not touch the jobs while a batch runs; 'jobChooser' gives the
    // chooser in the selected job's row, when there is one.
    QList<QWidget *> jobEditingControls;
    QList<QAction *> jobEditingActions;
    std::function<QWidget *()> jobChooser;
};

class BatchConversion : public QObject {
    Q_OBJECT
public:
    BatchConversion(QMainWindow *window, const BatchWidgets &widgets);

    bool isConverting() const;
    // Ends a running batch: the encoder is ended and gone when this returns.
    void stop();

    // The idle poll runs again soon; stopped while the list changes under it.
    void armIdlePoll();
    void holdIdlePoll();

    void appendToLog(const QString &text);

signals:
    // Before the batch is asked for: the preview is to stop.
    void aboutToStart();
    // The converting layout shows: the progress row shows and the list's
    // selection is no longer followed.
    void convertingLayoutShown();
    // The idle layout shows, after the last job or after Stop.
    void idleLayoutShown();
    // The batch ran to its end.
    void batchCompleted();
    void progressChanged(int overallPercent, const QString &percentText, const QString &elapsedText,
                         const QString &remainingText);
    // Between batches: the list holds 'listed' jobs.
    void idleListPolled(int listed);

private:
    // The checked jobs convert one after another; the window switches its
    // layout once the scheduler has taken the batch up.
    void start();
    // Pause holds the batch: the running encoder is suspended and no job starts.
    void pause();
    void resume();
    // The idle poll keeps the window in step with the list between batches.
    void pollIdleList();
    void showConvertingLayout();
    void showIdleLayout(bool batchCompleted);
    void lockJobEditing();
    void unlockJobEditing();
    void warnOnceOfUnrecordedOutput(const QStringList &recordFolders);

    QMainWindow *window;
    BatchWidgets widgets;
    BatchScheduler *scheduler;    // runs the checked jobs through the encoder; a child of the window
    ControlLock jobEditingLock;   // what may not touch the jobs while a batch runs
    QTimer idleCheckTimer;
    bool toldOfUnrecordedOutput = false;
};
