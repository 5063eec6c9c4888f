/*
 * Pure timing rules on plain values: each function reads the header's thresholds and changes only
 * the structs it is passed by reference. pictureTargetTime() and leavePictureOut() both set
 * lastFramePts, so a picture either queued or left out becomes the base for the next picture's
 * delay.
 */
#include "playerclock.h"

#include <algorithm>
#include <cmath>

double pictureTargetTime(FrameSchedule &schedule, double pts, bool soundIsMaster,
                         double videoClock, double masterClock, double now)
{
    // Delay from the stamps: lastFramePts 1.00 and pts 1.04 give 0.04, which is kept; a step back
    // (such as after a seek) or a jump of 10 s or more reuses the last believed delay.
    double delay = pts - schedule.lastFramePts;
    if (delay <= 0 || delay >= plausibleFrameDelay)
        delay = schedule.lastFrameDelay;
    else
        schedule.lastFrameDelay = delay;
    schedule.lastFramePts = pts;

    if (soundIsMaster) {
        const double diff = videoClock - masterClock;
        // The threshold is at least one frame: with a delay of 0.04, a diff of -0.05 makes the
        // picture due at once, and a diff of 0.03 leaves the delay as it is.
        const double threshold = std::max(syncThreshold, delay);
        if (std::fabs(diff) < noSyncLimit) {
            if (diff <= -threshold)
                delay = 0;
            else if (diff >= threshold)
                delay = 2 * delay;
        }
    }
    schedule.frameTimer += delay;
    // frameTimer 5.0 and now 5.3 give a lag of 0.3, which is beyond 0.1, so the schedule restarts
    // at 5.3.
    if (now - schedule.frameTimer > scheduleResyncLimit)
        schedule.frameTimer = now;
    return schedule.frameTimer;
}

void leavePictureOut(FrameSchedule &schedule, double pts)
{
    schedule.lastFramePts = pts;
}

double picturesToldTime(double pictureClock, double soundClock, bool soundIsMaster, bool mainWindow)
{
    if (!soundIsMaster)
        return pictureClock;
    return mainWindow && soundClock - pictureClock > longestSoundLeadTold ? pictureClock : soundClock;
}

double timeGoingOn(ToldTime &told, int request, double time)
{
    if (told.request != request)
        told = ToldTime{request, time};
    else
        told.time = std::max(told.time, time);
    return told.time;
}

LateVerdict judgeDuePicture(double now, double nextTarget, double behindSound, int queuedPictures,
                            PictureSuccessor successor)
{
    LateVerdict verdict;
    verdict.late = now > nextTarget;
    if (queuedPictures > 1) {
        verdict.drop = now > nextTarget + lateDropGrace || behindSound > lateShowLimit;
    } else if (verdict.late && now > nextTarget + lateDropMargin) {
        verdict.hold = successor == PictureSuccessor::MayFollow;
    }
    return verdict;
}

bool dropsDecodedPicture(FrameSchedule &schedule, double pts, double lateness, double sinceQueued)
{
    if (lateness <= 0 || sinceQueued >= longestHold)
        return false;
    leavePictureOut(schedule, pts);
    return true;
}

bool frameSkipped(double &counter, double factor, double sinceQueued)
{
    counter += 1;
    if (counter >= factor) {
        // Taking off at least 1 means a factor of 1 or below skips nothing: the counter reaches 1,
        // goes back to 0, and the picture is shown.
        counter -= std::max(factor, 1.0);
        return false;
    }
    if (sinceQueued < longestHold)
        return true;
    counter = 0;
    return false;
}

double lateDisplaySkipFactor(double factor, double frameDuration)
{
    constexpr double assumedFrameDuration = 0.04;
    // frameDuration 0.04 gives 5 pictures; a factor of 4.9 becomes min(5.145, 5) = 5.
    const double picturesInHold = longestHold / (frameDuration > 0 ? frameDuration : assumedFrameDuration);
    return std::min(factor * 1.05, std::max(picturesInHold, 1.0));
}

PauseClocks resumedClocks(PauseClocks clocks, double now, bool demuxerCannotPause)
{
    // Paused at updatedAt 10 and resumed at 12, the schedule moves 2 s later.
    clocks.frameTimer += now - clocks.updatedAt;
    clocks.updatedAt = now;
    if (!demuxerCannotPause)
        clocks.displayedPts = clocks.displayedPtsDrift + now;
    clocks.displayedPtsDrift = clocks.displayedPts - now;
    return clocks;
}

double soundHeardAt(const SoundHandover &handover, int64_t now, bool paused)
{
    if (paused)
        return handover.end;
    // start 3.0, end 3.1, 50000 µs after the call: 3.05; a now before the call counts as 0.
    const double played = std::max<int64_t>(0, now - handover.time) / 1000000.0;
    return std::min(handover.start + played, handover.end);
}
