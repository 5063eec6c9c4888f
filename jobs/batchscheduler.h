#pragma once
// Converts the checked jobs of the job list one after another. A tick looks at
// the list: while the encoder runs it waits, an unchecked row is skipped, a
// checked row is started with its final command; the row shows a progress bar
// while it converts and a status icon once its encoder has ended. The window's
// layout follows the signals; the scheduler touches only the job rows.
#include "jobcore/encoderprocess.h"
#include "jobcore/failurereason.h"
#include "jobcore/joboutcome.h"
#include "jobcore/pendingoutput.h"
#include "jobcore/progressparser.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringDecoder>
#include <QStringList>
#include <QTimer>

class QTreeWidget;
class QTreeWidgetItem;

class BatchScheduler : public QObject {
    Q_OBJECT
public:
    enum class BatchEnd { Completed, Stopped };
    Q_ENUM(BatchEnd)

    explicit BatchScheduler(QTreeWidget *jobList, QObject *parent = nullptr);

    // The folder the encoder runs in and is found in; the current directory when not set.
    void setProgramFolder(const QString &folder);
    // Another encoder executable than "<program folder>/mrqenc".
    void setEncoderProgram(const QString &programPath);
    void setTickInterval(int milliseconds);
    // How long an encoder that reported its job complete may stay silent before it is ended.
    void setExitGrace(int milliseconds);

    // Marks the checked rows "waiting" and starts ticking; false while a batch
    // runs or an encoder from an earlier batch has not ended yet.
    bool start();
    bool isConverting() const { return converting; }

    // Holds the batch: the running encoder is suspended and no job starts.
    bool pause();
    bool resume();
    bool isPaused() const { return paused; }
    // Ends the batch at once: the running encoder is ended and its row shows "stopped".
    void stop();

    qint64 encoderPid() const { return encoder.pid(); }

signals:
    void batchStarted();
    void batchEnded(BatchScheduler::BatchEnd how);
    // Overall percentage and the texts of the percentage, elapsed and remaining time labels.
    void progressChanged(int overallPercent, const QString &percentText, const QString &elapsedText,
                         const QString &remainingText);
    // For the log: every command started, and the encoder's text.
    void commandStarted(const QStringList &command);
    void encoderOutput(const QString &text);
    // The job converts under its hidden name, but none of these folders took
    // the record a start needs to remove that file after a run that was killed.
    void partialOutputUnrecorded(const QStringList &recordFolders);

private:
    void tick();
    void startNextJob();
    void failWithoutEncoder(QTreeWidgetItem *item, int row, const ReasonText &reason);
    void startJob(QTreeWidgetItem *item, int row);
    QStringList commandFor(const QTreeWidgetItem *item) const;
    ReasonText settleOutput(QTreeWidgetItem *item, JobOutcome outcome);
    void onEncoderOutput(const QByteArray &chunk);
    void onEncoderFinished(EncoderEnd end, int exitCode);
    void endSilentEncoderAfterJobEnd();
    ReasonText reasonFor(JobOutcome outcome, const FailedJob &job, double expectedSeconds) const;
    void showOutcome(QTreeWidgetItem *item, JobOutcome outcome, const ReasonText &reason);
    void endBatch(BatchEnd how);
    void emitProgress();
    bool isListed(const QTreeWidgetItem *item) const;

    QTreeWidget *list;
    PendingOutput output; // ends after the encoder, which is ended first
    EncoderProcess encoder;
    ProgressParser parser;
    FailureReasonReader reasonReader;
    QTimer ticker;
    QElapsedTimer batchClock;
    QElapsedTimer silenceClock;
    QStringDecoder logDecoder{QStringDecoder::Utf8};
    QList<QTreeWidgetItem *> finishedThisBatch;
    QTreeWidgetItem *runningItem = nullptr;
    int jobCursor = 0;
    int tickIntervalMs = 100;
    int exitGraceMs = 30000;
    bool converting = false;
    bool paused = false;
    bool stopRequested = false;
};
