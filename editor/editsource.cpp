#include "editor/editsource.h"

#include "jobcore/timetext.h"
#include "player/playerhoststate.h"

#include <cmath>

QString dialogTimeText(double seconds)
{
    return secondsToTimeText(seconds < 0 ? 0 : static_cast<qint64>(seconds + 0.5));
}

void EditSource::setJobDetails(const QSize &frameSize, int durationSeconds)
{
    jobFrameSize = frameSize;
    jobDurationSeconds = durationSeconds;
}

void EditSource::setPlayDuration(double seconds)
{
    playEnd = seconds;
    playSeconds = std::floor(seconds);
}

QSize EditSource::frameSize() const
{
    return host.sourceSize.isEmpty() ? jobFrameSize : host.sourceSize;
}

double EditSource::duration() const
{
    return playSeconds > 0 ? playSeconds : jobDurationSeconds;
}

double EditSource::end() const
{
    return playEnd > 0 ? playEnd : duration();
}
