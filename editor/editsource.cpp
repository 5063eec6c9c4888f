#include "editor/editsource.h"

#include "jobcore/timetext.h"
#include "player/playerhoststate.h"

QString dialogTimeText(double seconds)
{
    return secondsToTimeText(seconds < 0 ? 0 : static_cast<qint64>(seconds + 0.5));
}

void EditSource::setJobDetails(const QSize &frameSize, int durationSeconds)
{
    jobFrameSize = frameSize;
    jobDurationSeconds = durationSeconds;
}

QSize EditSource::frameSize() const
{
    return host.sourceSize.isEmpty() ? jobFrameSize : host.sourceSize;
}

double EditSource::duration() const
{
    return playSeconds > 0 ? playSeconds : jobDurationSeconds;
}
