#include "playerclock.h"

#include <algorithm>
#include <cmath>

double pictureTargetTime(FrameSchedule &schedule, double pts, bool soundIsMaster,
                         double videoClock, double masterClock, double now)
{
    double delay = pts - schedule.lastFramePts;
    if (delay <= 0 || delay >= plausibleFrameDelay)
        delay = schedule.lastFrameDelay;
    else
        schedule.lastFrameDelay = delay;
    schedule.lastFramePts = pts;

    if (soundIsMaster) {
        const double diff = videoClock - masterClock;
        const double threshold = std::max(syncThreshold, delay);
        if (std::fabs(diff) < noSyncLimit) {
            if (diff <= -threshold)
                delay = 0;
            else if (diff >= threshold)
                delay = 2 * delay;
        }
    }
    schedule.frameTimer += delay;
    if (now - schedule.frameTimer > scheduleResyncLimit)
        schedule.frameTimer = now;
    return schedule.frameTimer;
}

LateVerdict judgeDuePicture(double now, double nextTarget, double behindSound, int queuedPictures,
                            PictureSuccessor successor)
{
    LateVerdict verdict;
    verdict.late = now > nextTarget;
    const bool passedBySound = behindSound > lateShowLimit;
    if (queuedPictures > 1) {
        verdict.drop = now > nextTarget + lateDropGrace || passedBySound;
    } else if (passedBySound || (verdict.late && now > nextTarget + lateDropMargin)) {
        verdict.hold = successor == PictureSuccessor::MayFollow;
        verdict.drop = successor == PictureSuccessor::Superseded;
    }
    return verdict;
}

CatchUp catchUpFor(double lateness, bool beforeLastSkip)
{
    if (lateness > keyPictureSkipLateness && !beforeLastSkip)
        return CatchUp::SkipToKeyPicture;
    return lateness > 0 ? CatchUp::NonReferencePictures : CatchUp::None;
}

PauseClocks resumedClocks(PauseClocks clocks, double now, bool demuxerCannotPause)
{
    clocks.frameTimer += now + clocks.displayedPtsDrift - clocks.displayedPts;
    if (!demuxerCannotPause)
        clocks.displayedPts = clocks.displayedPtsDrift + now;
    clocks.displayedPtsDrift = clocks.displayedPts - now;
    return clocks;
}

double soundHeardAt(const SoundHandover &handover, int64_t now, bool paused)
{
    if (paused)
        return handover.end;
    const double played = std::max<int64_t>(0, now - handover.time) / 1000000.0;
    return std::min(handover.start + played, handover.end);
}
