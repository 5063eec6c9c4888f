/*
 * Turns the encoder's console bytes into job and batch percentages and times. feed keeps bytes
 * until a line end and passes the complete lines to judge, which reads the last "time=" position
 * or spots the end-of-job statistics; applyPosition derives both percentages from that. Calls go
 * startBatch, then for each job startJob, feed and endJob. endJob adds the job's seconds to the
 * finished total that the overall percentage builds on.
 */
#include "progressparser.h"

#include "timetext.h"

#include <QRegularExpression>
#include <cmath>

namespace {

const QString positionMarker = QStringLiteral("time=");
const QString failureMarker = QStringLiteral("Error while decoding stream");
const QStringList finalStatisticsMarkers = {"overhead", "audio:", "headers:", "video:"};

// True only when all four markers appear in the one judged text, which may span several lines.
bool isFinalStatistics(const QString &text)
{
    for (const QString &marker : finalStatisticsMarkers) {
        if (!text.contains(marker))
            return false;
    }
    return true;
}

// The position after the last "time=", "hh:mm:ss.ff"; unreadable parts count as 0.
double exactPositionSeconds(const QString &text)
{
    // "time=00:01:05.50 bitrate=" gives 65.5, because the position ends at the first whitespace.
    const QString rest = text.mid(text.lastIndexOf(positionMarker) + positionMarker.size());
    const QString position = rest.section(QRegularExpression("\\s"), 0, 0);
    const int hours = position.section(':', 0, 0).toInt();
    const int minutes = position.section(':', 1, 1).toInt();
    const double seconds = position.section(':', 2).toDouble();
    return (hours * 60 + minutes) * 60 + seconds;
}

bool isPercent(int value)
{
    return value >= 0 && value <= 100;
}

} // namespace

void ProgressParser::startBatch(int totalSeconds)
{
    *this = ProgressParser();
    checkedTotalSeconds = totalSeconds;
}

void ProgressParser::setCheckedTotal(int totalSeconds)
{
    checkedTotalSeconds = totalSeconds;
}

void ProgressParser::startJob(int jobSeconds, bool lastCheckedJob)
{
    pending.clear();
    currentJobSeconds = jobSeconds;
    lastJob = lastCheckedJob;
    jobPercentValue = 0;
    reachedSecondsValue = 0;
}

bool ProgressParser::feed(const QByteArray &chunk, qint64 elapsedMs)
{
    pending += chunk;
    // Bytes up to the last '\r' or '\n' are judged. Neither byte occurs inside a UTF-8 sequence,
    // so no character is split between chunks.
    const qsizetype end = qMax(pending.lastIndexOf('\r'), pending.lastIndexOf('\n'));
    if (end < 0)
        return false;
    const QString text = QString::fromUtf8(pending.left(end + 1));
    pending.remove(0, end + 1);
    return judge(text, elapsedMs);
}

void ProgressParser::endJob(qint64 elapsedMs)
{
    if (!pending.isEmpty())
        judge(QString::fromUtf8(std::exchange(pending, {})), elapsedMs);
    // The job's full seconds count as finished, however far it got.
    finishedJobsSeconds += currentJobSeconds;
    currentJobSeconds = 0;
}

bool ProgressParser::judge(const QString &text, qint64 elapsedMs)
{
    if (text.contains(positionMarker)) {
        const double position = exactPositionSeconds(text);
        // The largest position seen is kept, so a lower later report cannot lower it.
        reachedSecondsValue = qMax(reachedSecondsValue, position);
        applyPosition(int(std::trunc(position)), elapsedMs);
        if (isFinalStatistics(text))
            applyJobEnd(elapsedMs);
        return true;
    }
    // A failure line neither moves nor ends the job: the encoder's exit decides.
    if (text.contains(failureMarker))
        return false;
    if (text.contains("overhead")) {
        applyJobEnd(elapsedMs);
        return true;
    }
    return false;
}

void ProgressParser::applyPosition(int position, qint64 elapsedMs)
{
    // Percentages are integer: position 45 of a 90 s job gives 50, and with 120 s finished of a
    // 300 s batch the overall is (45 + 120) * 100 / 300 = 55. A zero batch total shows both at
    // 100.
    if (currentJobSeconds != 0)
        setJobPercent(position * 100 / currentJobSeconds);
    if (checkedTotalSeconds != 0) {
        setOverallPercent((position + finishedJobsSeconds) * 100 / checkedTotalSeconds);
    } else {
        setJobPercent(100);
        setOverallPercent(100);
    }
    if (lastJob && jobPercentValue == 100)
        setOverallPercent(100);
    updateTimes(position, elapsedMs);
}

// The job has written its last output: it stands at its full duration.
void ProgressParser::applyJobEnd(qint64 elapsedMs)
{
    applyPosition(currentJobSeconds, elapsedMs);
    // Set also when the job's duration is 0, where applyPosition may have left the job percent
    // alone.
    setJobPercent(100);
    if (lastJob)
        setOverallPercent(100);
}

// Like a progress bar, a value outside 0 to 100 leaves the percentage as it was.
void ProgressParser::setJobPercent(int percent)
{
    if (isPercent(percent))
        jobPercentValue = percent;
}

void ProgressParser::setOverallPercent(int percent)
{
    if (isPercent(percent))
        overallPercentValue = percent;
}

void ProgressParser::updateTimes(int position, qint64 elapsedMs)
{
    const qint64 done = position + finishedJobsSeconds;
    // Extrapolates the rate so far: 60000 ms for 150 of 300 s gives 60000 * 300 / 150 - 60000 =
    // 60000 ms, which is 60 s. With nothing done yet it is 0.
    const double remainingMs = done > 0 ? double(elapsedMs) * checkedTotalSeconds / done - elapsedMs : 0;
    elapsedSeconds = elapsedMs / 1000;
    remainingSeconds = qint64(std::trunc(remainingMs / 1000));
}

QString ProgressParser::percentText() const
{
    return overallPercentValue < 100 ? QString("%1%").arg(overallPercentValue) : QString();
}

QString ProgressParser::elapsedText() const
{
    return overallPercentValue < 100 ? secondsToTimeText(elapsedSeconds) : QString();
}

QString ProgressParser::remainingText() const
{
    return overallPercentValue < 100 ? secondsToTimeText(remainingSeconds) : QString();
}
