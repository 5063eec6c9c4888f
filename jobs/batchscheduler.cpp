#include "batchscheduler.h"

#include "batchlist.h"
#include "jobitem.h"
#include "jobrow.h"
#include "jobcore/commandassembly.h"
#include "jobcore/knownfailure.h"
#include "jobcore/partialoutputrecord.h"

#include <QFileInfo>
#include <QTreeWidget>

namespace {
// What the failure reason needs of the job besides the encoder's text.
FailedJob failedJob(const QTreeWidgetItem *item, EncoderEnd end, int exitCode)
{
    const JobRow row = JobRow::of(item);
    const bool writesPicture = !row.arguments().contains(QStringLiteral("-vn"));
    return FailedJob{end, exitCode, QFileInfo(row.outputPath()).absolutePath(),
                     writesPicture ? row.properties().outputFrameSize : QString()};
}

// Why the job cannot succeed, as its own values already show; empty when
// only the encoder can tell.
ReasonText knownFailureReason(const QTreeWidgetItem *item)
{
    const JobRow row = JobRow::of(item);
    const ReasonText unknownCodec = unknownCodecReason(row.parameterChoice());
    return unknownCodec.isEmpty() ? soundlessSourceReason(row.arguments(), row.properties()) : unknownCodec;
}
}

BatchScheduler::BatchScheduler(QTreeWidget *jobList, QObject *parent)
    : QObject(parent)
    , list(jobList)
{
    connect(&ticker, &QTimer::timeout, this, &BatchScheduler::tick);
    connect(&encoder, &EncoderProcess::outputReceived, this, &BatchScheduler::onEncoderOutput);
    connect(&encoder, &EncoderProcess::finished, this, &BatchScheduler::onEncoderFinished);
}

void BatchScheduler::setProgramFolder(const QString &folder)
{
    encoder.setProgramFolder(folder);
}

void BatchScheduler::setEncoderProgram(const QString &programPath)
{
    encoder.setProgram(programPath);
}

void BatchScheduler::setTickInterval(int milliseconds)
{
    tickIntervalMs = milliseconds;
}

void BatchScheduler::setExitGrace(int milliseconds)
{
    exitGraceMs = milliseconds;
}

bool BatchScheduler::start()
{
    if (converting || encoder.isRunning())
        return false;
    converting = true;
    paused = false;
    stopRequested = false;
    jobCursor = 0;
    finishedThisBatch.clear();
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = list->topLevelItem(row);
        if (!isCheckedJob(item))
            continue;
        JobRow(item).setFailureReason(ReasonText());
        JobRow(item).setState(JobState::Waiting);
    }
    parser.startBatch(checkedDurationSeconds(list));
    batchClock.start();
    ticker.start(tickIntervalMs);
    emit batchStarted();
    emitProgress();
    QMetaObject::invokeMethod(this, &BatchScheduler::startNextJob, Qt::QueuedConnection);
    return true;
}

bool BatchScheduler::pause()
{
    if (!converting || paused)
        return false;
    paused = true;
    encoder.suspend();
    return true;
}

bool BatchScheduler::resume()
{
    if (!paused)
        return false;
    paused = false;
    encoder.resume();
    silenceClock.restart();
    return true;
}

void BatchScheduler::stop()
{
    if (!converting)
        return;
    if (encoder.isRunning()) {
        stopRequested = true;
        encoder.stop();
    }
    endBatch(BatchEnd::Stopped);
}

// The tick watches the running encoder; it also starts the next job should
// the encoder's end not have done so.
void BatchScheduler::tick()
{
    if (encoder.isRunning()) {
        if (paused && !encoder.isSuspended())
            encoder.suspend();
        endSilentEncoderAfterJobEnd();
        return;
    }
    startNextJob();
}

// Starts the next checked job at once; the batch ends when none is left.
void BatchScheduler::startNextJob()
{
    if (!converting || paused || encoder.isRunning())
        return;
    while (jobCursor < list->topLevelItemCount()) {
        const int row = jobCursor++;
        QTreeWidgetItem *item = list->topLevelItem(row);
        if (!isCheckedJob(item))
            continue;
        const ReasonText refusal = knownFailureReason(item);
        if (refusal.isEmpty()) {
            startJob(item, row);
            return;
        }
        failWithoutEncoder(item, row, refusal);
    }
    endBatch(BatchEnd::Completed);
}

// A job known to fail counts as ended at once, with its reason.
void BatchScheduler::failWithoutEncoder(QTreeWidgetItem *item, int row, const ReasonText &reason)
{
    parser.startJob(int(JobRow::of(item).convertedSeconds()), row >= lastCheckedIndex(list));
    parser.endJob(batchClock.elapsed());
    showOutcome(item, JobOutcome::Error, reason);
    emitProgress();
}

void BatchScheduler::startJob(QTreeWidgetItem *item, int row)
{
    runningItem = item;
    JobRow(item).setState(JobState::Converting);

    parser.setCheckedTotal(checkedDurationSeconds(list));
    parser.startJob(int(JobRow(item).convertedSeconds()), row >= lastCheckedIndex(list));
    reasonReader.startJob();
    silenceClock.start();
    // A file may have appeared under the job's output name since the job was
    // listed: the job then writes to a free name instead.
    keepOutputNameApart(list, item);
    QStringList command = commandFor(item);
    const QStringList recordFolders = partialOutputRecordFolders(encoder.programFolder());
    output.keepRecordsIn(recordFolders);
    if (output.begin(command.last()))
        command.last() = output.temporaryPath();
    if (output.lacksRecord())
        emit partialOutputUnrecorded(recordFolders);
    emit commandStarted(command);
    encoder.start(command);
}

QStringList BatchScheduler::commandFor(const QTreeWidgetItem *item) const
{
    if (item->childCount() == 0)
        return buildJobCommand(JobRow::of(item).commandSource(), encoder.programFolder());
    QList<JobCommandSource> children;
    for (int index = 0; index < item->childCount(); ++index)
        children << JobRow::of(item->child(index)).commandSource();
    return buildMergeCommand(JobRow::of(item).commandSource(), children, encoder.programFolder());
}

void BatchScheduler::onEncoderOutput(const QByteArray &chunk)
{
    silenceClock.restart();
    emit encoderOutput(logDecoder.decode(chunk));
    reasonReader.feed(chunk);
    parser.setCheckedTotal(checkedDurationSeconds(list));
    if (!parser.feed(chunk, batchClock.elapsed()))
        return;
    if (isListed(runningItem))
        JobRow(runningItem).showProgress(parser.jobPercent());
    emitProgress();
}

void BatchScheduler::onEncoderFinished(EncoderEnd end, int exitCode)
{
    QTreeWidgetItem *item = std::exchange(runningItem, nullptr);
    if (!item)
        return;
    parser.endJob(batchClock.elapsed());
    const double expectedSeconds = isListed(item) ? double(JobRow::of(item).convertedSeconds()) : 0;
    const JobOutcome outcome =
        decideJobOutcome(end, exitCode, stopRequested, parser.reachedSeconds(), expectedSeconds);
    const ReasonText unnamed = settleOutput(item, outcome);
    // The next job starts once this signal's handlers are done, not on the next tick.
    QMetaObject::invokeMethod(this, &BatchScheduler::startNextJob, Qt::QueuedConnection);
    if (!isListed(item))
        return;
    // A file left under its hidden name fails the job, however its encoder ended.
    if (!unnamed.isEmpty()) {
        showOutcome(item, JobOutcome::Error, unnamed);
        return;
    }
    showOutcome(item, outcome, reasonFor(outcome, failedJob(item, end, exitCode), expectedSeconds));
    if (outcome == JobOutcome::Finished)
        finishedThisBatch << item;
}

ReasonText BatchScheduler::reasonFor(JobOutcome outcome, const FailedJob &job, double expectedSeconds) const
{
    switch (outcome) {
    case JobOutcome::Error:
        return reasonReader.reason(job);
    case JobOutcome::Incomplete:
        return incompleteJobReason(parser.reachedSeconds(), expectedSeconds);
    case JobOutcome::Unverified:
        return unverifiedJobReason();
    case JobOutcome::Finished:
    case JobOutcome::Stopped:
        break;
    }
    return ReasonText();
}

// The file a job keeps takes its final name (or a free numbered one); a failed
// or stopped job's partial file goes. Returns why the job fails when its file
// could take no name and stays, whole, under its hidden one; empty otherwise.
ReasonText BatchScheduler::settleOutput(QTreeWidgetItem *item, JobOutcome outcome)
{
    if (!keepsOutput(outcome)) {
        output.discard();
        return ReasonText();
    }
    const PendingOutput::Committed written = output.commit();
    if (!written.named)
        return unnamedOutputReason(written.path);
    if (!written.path.isEmpty() && isListed(item) && written.path != JobRow::of(item).outputPath())
        JobRow(item).setOutputFile(written.path);
    return ReasonText();
}

// An encoder that reported its job complete is given time to write the end of
// its file; only one that then stays silent that long is ended.
void BatchScheduler::endSilentEncoderAfterJobEnd()
{
    if (!paused && parser.jobPercent() == 100 && silenceClock.elapsed() > exitGraceMs)
        encoder.stop();
}

void BatchScheduler::showOutcome(QTreeWidgetItem *item, JobOutcome outcome, const ReasonText &reason)
{
    JobRow(item).setFailureReason(reason);
    JobRow(item).setState(stateAfter(outcome));
}

// However a batch ends, only the jobs that really finished are unchecked: a
// failed or stopped job and those that never started stay checked for the next
// batch, the latter "Ready" again.
void BatchScheduler::endBatch(BatchEnd how)
{
    ticker.stop();
    converting = false;
    paused = false;
    for (QTreeWidgetItem *item : std::as_const(finishedThisBatch)) {
        if (isListed(item))
            JobRow(item).setChecked(false);
    }
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        JobRow job(list->topLevelItem(row));
        if (job.state() == JobState::Waiting)
            job.setState(JobState::Ready);
    }
    finishedThisBatch.clear();
    emit progressChanged(0, QString(), QString(), QString());
    emit batchEnded(how);
}

void BatchScheduler::emitProgress()
{
    emit progressChanged(parser.overallPercent(), parser.percentText(), parser.elapsedText(),
                         parser.remainingText());
}

// Compares pointers only: a row removed meanwhile is never touched.
bool BatchScheduler::isListed(const QTreeWidgetItem *item) const
{
    return item && list->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(item)) >= 0;
}
