/*
 * Answers the edit dialog's questions about its source, taking the player's size and play end when
 * it has them and the job's stored size and duration otherwise.
 */
#include "editor/editsource.h"

#include "jobcore/timetext.h"
#include "player/playerhoststate.h"

#include <cmath>

QString dialogTimeText(double seconds)
{
    // Negative times show as zero, others round to the nearest second: 12.5 gives 13.
    return secondsToTimeText(seconds < 0 ? 0 : static_cast<qint64>(seconds + 0.5));
}

void EditSource::setJobDetails(const QSize &frameSize, int durationSeconds)
{
    jobFrameSize = frameSize;
    jobDurationSeconds = durationSeconds;
}

double EditSource::playDuration() const
{
    return std::floor(playEnd);
}

QSize EditSource::frameSize() const
{
    return host.sourceSize.isEmpty() ? jobFrameSize : host.sourceSize;
}

double EditSource::duration() const
{
    return playDuration() > 0 ? playDuration() : jobDurationSeconds;
}

double EditSource::end() const
{
    return playEnd > 0 && lastPicture ? playEnd : duration();
}

std::optional<TrimStartLimit> EditSource::startLimitBefore(double end) const
{
    if (outputPictures && lastPicture && *lastPicture < end)
        return TrimStartLimit{TrimStartLimit::Pictures, static_cast<int>(std::floor(*lastPicture))};
    // With sound only, the start must stay before the sound's end: an end of 12.3 allows 12, one
    // of 12.0 allows 11.
    if (!outputPictures && soundEnd && *soundEnd < end)
        return TrimStartLimit{TrimStartLimit::Sound, static_cast<int>(std::ceil(*soundEnd)) - 1};
    return std::nullopt;
}
