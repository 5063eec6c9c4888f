#pragma once
// Reads a converting encoder's console text and turns it into progress: the
// running job's percentage, the batch's overall percentage, and the elapsed and
// remaining times. It only reports progress; when a job ends and how is told by
// the encoder process itself (see joboutcome.h).
#include <QByteArray>
#include <QString>

class ProgressParser {
public:
    // A new batch whose checked jobs last 'checkedTotalSeconds' together.
    void startBatch(int checkedTotalSeconds);
    // The checked durations can change while a batch runs (check boxes).
    void setCheckedTotal(int checkedTotalSeconds);
    // A job of 'jobSeconds' starts; 'lastCheckedJob' when no checked job follows it.
    void startJob(int jobSeconds, bool lastCheckedJob);
    // A chunk of the encoder's standard error (UTF-8), with the time elapsed
    // since the batch started. The complete lines of the chunk are judged
    // together; an incomplete last line waits for the next chunk.
    // Returns true when the progress moved.
    bool feed(const QByteArray &chunk, qint64 elapsedMs);
    // The running job's encoder has ended: reads what is left and counts the
    // job's seconds as done.
    void endJob(qint64 elapsedMs);

    int jobPercent() const { return jobPercentValue; }
    // The furthest position the running job's encoder reported, in seconds.
    double reachedSeconds() const { return reachedSecondsValue; }
    int overallPercent() const { return overallPercentValue; }
    // Label texts: empty once the overall percentage stands at 100.
    QString percentText() const;
    QString elapsedText() const;
    QString remainingText() const;

private:
    bool judge(const QString &text, qint64 elapsedMs);
    void applyPosition(int positionSeconds, qint64 elapsedMs);
    void applyJobEnd(qint64 elapsedMs);
    void setJobPercent(int percent);
    void setOverallPercent(int percent);
    void updateTimes(int positionSeconds, qint64 elapsedMs);

    QByteArray pending;
    int checkedTotalSeconds = 0;
    int finishedJobsSeconds = 0;
    int currentJobSeconds = 0;
    bool lastJob = false;
    int jobPercentValue = 0;
    double reachedSecondsValue = 0;
    int overallPercentValue = 0;
    qint64 elapsedSeconds = 0;
    qint64 remainingSeconds = 0;
};
