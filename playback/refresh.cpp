// The refresh of a playback: the ticker thread keeps one refresh event queued;
// the refresh step (GUI thread) shows the pictures that are due, drops late
// ones and publishes the playback time. Also the clocks and the pause toggle.
#include "playback/pictureimage.h"
#include "playback/playerstate.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

extern "C" {
#include <libavutil/error.h>
#include <libavutil/time.h>
}

namespace {

constexpr int64_t publicationInterval = 30000; // µs

int queuedPictures(PlayerState &state)
{
    const std::lock_guard<std::mutex> locker(state.pictures.mutex);
    return state.pictures.count;
}

// The file has been played to its end: read whole since the last seek, the
// decoders drained and every picture shown.
bool playedToEnd(PlayerState &state)
{
    const int serial = state.seek.serial();
    if (state.inputEndedSerial != serial)
        return false;
    if (state.hasVideo && (state.videoDecoder.drainedSerial != serial || queuedPictures(state) > 0))
        return false;
    if (state.hasAudio && state.audioDecoder.drainedSerial != serial)
        return false;
    return true;
}

void checkEndOfMedia(PlayerState &state)
{
    if (playedToEnd(state)) {
        if (state.endReported)
            return;
        state.endReported = true;
        if (!state.paused)
            togglePause(state);
        state.host.endOfMedia = 1;
    } else {
        state.endReported = false;
        if (state.role == PreviewRole::Main)
            state.host.endOfMedia = 0;
    }
}

void releaseShownSlot(PlayerState &state)
{
    {
        // The refresh ticker reads the ring's start under the lock too.
        const std::lock_guard<std::mutex> locker(state.pictures.mutex);
        state.pictures.readIndex = (state.pictures.readIndex + 1) % pictureQueueDepth;
        state.pictures.count -= 1;
    }
    state.pictures.cond.notify_all();
}

// The queued picture 'place' places after the one due next; under pictureMutex.
PictureSlot &queuedPicture(PlayerState &state, int place)
{
    return state.pictures.ring[size_t((state.pictures.readIndex + place) % pictureQueueDepth)];
}

// Sound that ends before the pictures stops its clock at its last sample: the
// pictures after it keep their own pace.
bool soundPlayedOut(PlayerState &state)
{
    return state.hasVideo && state.audioDecoder.drainedSerial == state.seek.serial();
}

// The sound's clock is the playback's master: it has sound that has not played out.
bool soundIsTheMaster(PlayerState &state)
{
    return state.hasAudio && !soundPlayedOut(state);
}

// The first picture of the start or of a seek is shown as soon as it is
// decoded, whatever its time: the user waits for it, and its sound waits for
// it too. Shown after its time, it starts the schedule again: the pictures
// queued behind it, and those queued next, are due by their stamps from it on.
bool opensSerial(const PlayerState &state, int serial)
{
    return !state.seek.reachedBy(SeekPhase::TargetShown, serial);
}

void scheduleFromFirstPicture(PlayerState &state, double firstPts, double now)
{
    {
        const std::lock_guard<std::mutex> locker(state.pictures.mutex);
        for (int place = 0; place < state.pictures.count; ++place) {
            PictureSlot &slot = queuedPicture(state, place);
            slot.targetClock = now + slot.pts - firstPts;
        }
    }
    const std::lock_guard<std::mutex> locker(state.pictureClock.mutex);
    state.pictureClock.schedule.frameTimer = now + state.pictureClock.schedule.lastFramePts - firstPts;
}

PictureSuccessor successorOf(PlayerState &state, int serial)
{
    return state.videoDecoder.drainedSerial == serial ? PictureSuccessor::None : PictureSuccessor::MayFollow;
}

// The picture is the one on show from 'now' on: the video clock stands at it.
void markDisplayed(PlayerState &state, const PictureSlot &slot, double now)
{
    const std::lock_guard<std::mutex> locker(state.pictureClock.mutex);
    state.pictureClock.displayedPts = slot.pts;
    state.pictureClock.displayedPtsDrift = slot.pts - now;
    state.pictureClock.updatedAt = now;
    state.pictureClock.displayedPos = slot.pos;
}

// Shows a queued picture of seek serial 'serial' and frees its slot; false
// when it has no images.
bool showPicture(PlayerState &state, PictureSlot *slot, int serial)
{
    expireSubtitles(state);
    state.seek.reach(SeekPhase::TargetShown, serial);
    const bool shown = presentPicture(state, slot);
    releaseShownSlot(state);
    return shown;
}

// The first queued picture of seek serial 'serial', after dropping the ones
// before it, which a seek has left behind (due or not); null when none is
// queued. Only the refresh takes pictures off the queue: the slot stays.
PictureSlot *firstPictureOf(PlayerState &state, int serial)
{
    for (;;) {
        {
            const std::lock_guard<std::mutex> locker(state.pictures.mutex);
            if (state.pictures.count == 0)
                return nullptr;
            PictureSlot &slot = queuedPicture(state, 0);
            if (slot.serial == serial)
                return &slot;
        }
        releaseShownSlot(state);
    }
}

// Shows the key picture a seek decoded first, at once, while the decoding
// goes on to its target: the clocks and the schedule wait for the target's
// picture, and so does the playback time, which stands at the target.
bool showKeyPicture(PlayerState &state, PictureSlot *slot, int serial)
{
    state.seek.reach(SeekPhase::KeyPictureShown, serial);
    const bool shown = presentPicture(state, slot);
    releaseShownSlot(state);
    return shown;
}

// Shows the first picture of the start or of a seek at once (see above).
bool showFirstPicture(PlayerState &state, PictureSlot *slot, int serial)
{
    double target;
    {
        const std::lock_guard<std::mutex> locker(state.pictures.mutex);
        target = slot->targetClock;
    }
    const double now = wallSeconds();
    if (now > target)
        scheduleFromFirstPicture(state, slot->pts, now);
    markDisplayed(state, *slot, now);
    return showPicture(state, slot, serial);
}

// Shows the due picture, dropping late ones and those of an earlier seek;
// false when none was shown.
bool showDuePicture(PlayerState &state)
{
    for (;;) {
        const int serial = state.seek.serial();
        PictureSlot *slot = firstPictureOf(state, serial);
        if (!slot)
            return false;
        if (slot->keyBeforeTarget)
            return showKeyPicture(state, slot, serial);
        if (opensSerial(state, serial))
            return showFirstPicture(state, slot, serial);
        // A seek asked for meanwhile leaves this position: it plays no further
        // (a resume to rewind would show the pictures after a stop time). The
        // first picture of each seek still comes, as a drag shows where it passes.
        if (!state.seek.reached(SeekPhase::Performed))
            return false;
        int count;
        double target, nextTarget;
        {
            const std::lock_guard<std::mutex> locker(state.pictures.mutex);
            count = state.pictures.count;
            target = slot->targetClock;
            nextTarget = count > 1 ? queuedPicture(state, 1).targetClock : 0;
        }
        const double now = wallSeconds();
        if (now < target)
            return false;
        if (pauseAtStopTime(state, slot->pts - state.startTime / 1000000.0))
            return false;
        markDisplayed(state, *slot, now);
        if (count <= 1) {
            const std::lock_guard<std::mutex> locker(state.pictureClock.mutex);
            nextTarget = target + state.pictureClock.nextFramePts - slot->pts;
        }
        const double behindSound = latenessBehindSound(state, slot->pts, serial);
        const LateVerdict verdict = judgeDuePicture(now, nextTarget, behindSound, count, successorOf(state, serial));
        if (verdict.hold)
            return false;
        if (verdict.late)
            state.frameSkipFactor = lateDisplaySkipFactor(state.frameSkipFactor, state.frameDuration);
        if (verdict.drop) {
            state.statistics.picturesDropped += 1;
            releaseShownSlot(state);
            continue;
        }
        return showPicture(state, slot, serial);
    }
}

// A paused playback shows the picture a seek asked for as soon as it is
// decoded (the decoding leaves out the ones before it), dropping the pictures
// the seek left behind; its other pictures wait for the resume. False when no
// picture was shown.
bool showSoughtPicture(PlayerState &state)
{
    // Until the seek is performed, the queued pictures are of the position it leaves.
    if (!state.seek.reached(SeekPhase::Performed))
        return false;
    const int seekSerial = state.seek.serial();
    PictureSlot *slot = firstPictureOf(state, seekSerial);
    if (!slot)
        return false;
    if (slot->keyBeforeTarget)
        return showKeyPicture(state, slot, seekSerial);
    markDisplayed(state, *slot, wallSeconds());
    return showPicture(state, slot, seekSerial);
}

// A paused playback still owes the picture of a seek asked for meanwhile,
// unless its stream has ended without one.
bool soughtPictureOwed(PlayerState &state)
{
    if (seekPictureShown(state))
        return false;
    return !state.hasVideo || state.videoDecoder.drainedSerial != state.seek.serial() || queuedPictures(state) > 0;
}

// How long the ticker rests before its next refresh: until the next queued
// picture is due, at most a publication interval. While no picture is
// queued, or the due one is held (waiting for the sound or for the next
// picture), it polls.
std::chrono::microseconds tickerRest(PlayerState &state)
{
    constexpr std::chrono::microseconds poll(5000);
    double target;
    {
        const std::lock_guard<std::mutex> locker(state.pictures.mutex);
        if (state.pictures.count == 0)
            return poll;
        target = queuedPicture(state, 0).targetClock;
    }
    const auto untilDue = int64_t((target - wallSeconds()) * 1000000);
    if (untilDue <= 0)
        return poll;
    return std::chrono::microseconds(std::min(untilDue, publicationInterval));
}

// Rests 'rest' long, or until the playback is woken (a pause, a seek, the abort).
void restTicker(PlayerState &state, std::chrono::microseconds rest)
{
    std::unique_lock<std::mutex> locker(state.restMutex);
    if (!state.abortRequest)
        state.restCond.wait_for(locker, rest);
}

} // namespace

double wallSeconds()
{
    return av_gettime_relative() / 1000000.0;
}

int64_t wallMicroseconds()
{
    return av_gettime_relative();
}

double audioClock(PlayerState &state)
{
    const std::lock_guard<std::mutex> locker(state.soundClock.mutex);
    return soundHeardAt(state.soundClock.handover, wallMicroseconds(), state.paused);
}

double videoClock(PlayerState &state)
{
    const std::lock_guard<std::mutex> locker(state.pictureClock.mutex);
    return state.paused ? state.pictureClock.displayedPts : state.pictureClock.displayedPtsDrift + wallSeconds();
}

namespace {

// The sound sets the pace of the pictures of 'serial': that serial's sound has
// begun to play (and plays, or has played to its end, where its clock stands),
// and the picture the playback or its last seek started with is out.
bool soundSetsThePace(PlayerState &state, int serial)
{
    return state.hasAudio && !state.paused && serial == state.seek.serial()
        && state.seek.reachedBy(SeekPhase::SoundStarted, serial) && state.seek.reachedBy(SeekPhase::TargetShown, serial);
}

// The picture stamped 'pts' comes on show at 'now'.
void countShownPicture(PlaybackStatistics &statistics, double pts, double now)
{
    if (statistics.picturesShown == 0)
        statistics.firstShownAt = now;
    else
        statistics.longestHold = std::max(statistics.longestHold, now - statistics.lastShownAt);
    statistics.picturesShown += 1;
    statistics.lastShownPts = pts;
    statistics.lastShownAt = now;
}

} // namespace

double latenessBehindSound(PlayerState &state, double pts, int serial)
{
    if (!soundSetsThePace(state, serial))
        return -1;
    return audioClock(state) - pts;
}

double masterClock(PlayerState &state)
{
    return soundIsTheMaster(state) ? audioClock(state) : videoClock(state);
}

std::optional<double> performedSeekStamp(PlayerState &state)
{
    const std::optional<int64_t> target = state.seek.performedTarget();
    if (!target)
        return std::nullopt;
    return (*target + state.startTime) / 1000000.0;
}

bool beforeSeekStamp(PlayerState &state, int serial, double end)
{
    // Serial 0: no seek yet, the playback starts where the file starts.
    if (serial != state.seek.serial() || serial == 0)
        return false;
    const std::optional<double> sought = performedSeekStamp(state);
    return sought && end < *sought;
}

// The picture of the last requested seek is out: at once for a file without
// pictures to decode (a cover picture is read once, at the start), and the
// key picture it landed on where the pictures end before its target.
bool seekPictureShown(PlayerState &state)
{
    if (!hasMovingPictures(state))
        return state.seek.reached(SeekPhase::Performed);
    return state.seek.reached(SeekPhase::TargetShown)
        || (state.seek.reached(SeekPhase::TargetWithoutPicture) && state.seek.reached(SeekPhase::KeyPictureShown));
}

bool firstSeekPictureShown(PlayerState &state)
{
    return seekPictureShown(state) || state.seek.reached(SeekPhase::KeyPictureShown);
}

int togglePause(PlayerState &state)
{
    int paused;
    {
        const std::lock_guard<std::mutex> locker(state.pictureClock.mutex);
        if (state.paused) {
            PauseClocks clocks{state.pictureClock.schedule.frameTimer, state.pictureClock.displayedPts,
                               state.pictureClock.displayedPtsDrift, state.pictureClock.updatedAt};
            clocks = resumedClocks(clocks, wallSeconds(), state.readPauseResult == AVERROR(ENOSYS));
            state.pictureClock.schedule.frameTimer = clocks.frameTimer;
            state.pictureClock.displayedPts = clocks.displayedPts;
            state.pictureClock.displayedPtsDrift = clocks.displayedPtsDrift;
            state.pictureClock.updatedAt = clocks.updatedAt;
        }
        state.paused = !state.paused;
        paused = state.paused ? 1 : 0;
    }
    wakePlayback(state);
    return paused;
}

void wakePlayback(PlayerState &state)
{
    {
        // Taken so that a thread between its test and its rest cannot miss the wake.
        const std::lock_guard<std::mutex> locker(state.restMutex);
    }
    state.restCond.notify_all();
}

namespace {

bool soundOfSeekStarted(PlayerState &state)
{
    return state.seek.reachedBy(SeekPhase::SoundStarted, state.seek.serial());
}

// The pictures tell where the playback stands: it has pictures to decode, they
// do not end before the last seek's target, and the decoder has not given
// its last picture since that seek, or that one is still to be shown.
bool picturesGoOn(PlayerState &state)
{
    const int serial = state.seek.serial();
    return hasMovingPictures(state) && !state.seek.reachedBy(SeekPhase::TargetWithoutPicture, serial)
        && (state.videoDecoder.drainedSerial != serial || queuedPictures(state) > 0);
}

// The playback stands at the picture it shows: while paused, wherever its
// sound stopped, and from the first picture after a seek until the sound of
// that seek starts.
bool standsAtShownPicture(PlayerState &state)
{
    return state.paused || (state.seek.reachedBy(SeekPhase::TargetShown, state.seek.serial()) && !soundOfSeekStarted(state));
}

// The pictures tell the time: the picture on show while the playback stands
// at it, else the clock that sets their pace (see picturesToldTime()).
double picturesTime(PlayerState &state)
{
    if (standsAtShownPicture(state))
        return videoClock(state);
    return picturesToldTime(videoClock(state), audioClock(state), soundIsTheMaster(state),
                            state.role == PreviewRole::Main);
}

// Where no picture goes on (a file without pictures or with a cover picture
// alone, past the last picture), the sound tells the time from the moment the
// sound of the last seek starts; from the seek's request until then the time
// stands at its target.
double soundTime(PlayerState &state)
{
    if (!state.hasAudio)
        return videoClock(state);
    if (!state.seek.reached(SeekPhase::Performed) || !soundOfSeekStarted(state))
        return (state.seek.target() + state.startTime) / 1000000.0;
    return audioClock(state);
}

// The target's picture of the last seek asked for is still to come: the seek
// waits to be performed, or its picture is owed.
bool seekPictureToCome(PlayerState &state)
{
    return hasMovingPictures(state) && (!state.seek.reached(SeekPhase::Performed) || soughtPictureOwed(state));
}

// A seek's target (seconds from the start of the file) from its request until
// its target's picture is out, whatever the playback shows meanwhile (the
// picture before the seek, the key picture before the target) and however
// long the decoding takes, even when the seek's sound starts before it.
std::optional<double> targetOfSeekUnderWay(PlayerState &state)
{
    if (!seekPictureToCome(state))
        return std::nullopt;
    return state.seek.target() / 1000000.0;
}

} // namespace

double publishedPlaybackTime(PlayerState &state)
{
    if (const std::optional<double> target = targetOfSeekUnderWay(state))
        return std::max(0.0, *target);
    const double time = picturesGoOn(state) ? picturesTime(state) : soundTime(state);
    return std::max(0.0, time - state.startTime / 1000000.0);
}

// Posts refresh events while the playback plays, and while a paused one owes
// the picture of a seek; a paused playback gets one more (to publish where it
// stands) and then none until it resumes or is asked to seek.
void refreshTicker(PlayerState *statePointer)
{
    PlayerState &state = *statePointer;
    while (!state.abortRequest) {
        if (!state.refreshPending.exchange(true))
            postRefresh(state);
        const bool drawsSound = state.hasAudio && state.visualisationMode != NoVisualisation;
        restTicker(state, drawsSound ? std::chrono::microseconds(20000) : tickerRest(state));
        if (state.paused && !soughtPictureOwed(state)) {
            if (!state.refreshPending.exchange(true))
                postRefresh(state);
            waitWhilePaused(state, [&state] { return soughtPictureOwed(state); });
        }
    }
}

bool pauseAtStopTime(PlayerState &state, std::optional<double> nextPictureTime)
{
    if (!state.stopTime || state.paused || !seekPictureShown(state))
        return false;
    if (nextPictureTime.value_or(publishedPlaybackTime(state)) < *state.stopTime)
        return false;
    togglePause(state);
    state.stopTime.reset();
    state.stoppedAtStopTime = true;
    return true;
}

bool refreshVideo(PlayerState &state)
{
    checkEndOfMedia(state);
    bool published = false;
    // A paused playback holds its picture but for the one of a seek.
    if (state.hasVideo && !state.paused)
        published = showDuePicture(state);
    else if (state.hasVideo && !seekPictureShown(state))
        published = showSoughtPicture(state);
    else if (state.hasAudio)
        published = presentPicture(state, nullptr);
    // After the pictures due: the clock passing the stop time leaves none
    // before it unshown.
    pauseAtStopTime(state, std::nullopt);

    // A picture shown publishes its time with it; else the time is published
    // at intervals, also while a picture waits for its time (the clocks run on
    // meanwhile). A paused playback is refreshed seldom: each refresh publishes.
    const int64_t now = wallMicroseconds();
    if (!published && !state.paused && state.lastStatusTime && now - state.lastStatusTime < publicationInterval)
        return published;
    state.host.playbackTime = timeGoingOn(state.toldTime, state.seek.requests(), publishedPlaybackTime(state));
    state.lastStatusTime = now;
    return published;
}

bool presentPicture(PlayerState &state, PictureSlot *slot)
{
    if (state.hasAudio && state.visualisationMode != NoVisualisation)
        return drawAudioVisualisation(state);
    if (!slot || !slot->rendered)
        return false;
    if (state.statistics.picturesShown == 0)
        state.statistics.bytesReadForFirstPicture = state.inputBytesRead + state.endBytesRead;
    countShownPicture(state.statistics, slot->pts, wallSeconds());
    // The reading of the file's end waits for the first picture.
    if (!state.pictureOnShow.exchange(true))
        wakePlayback(state);
    if (state.hasAudio) {
        PlaybackStatistics &statistics = state.statistics;
        const double ahead = slot->pts - audioClock(state);
        statistics.largestSoundOffset = std::max(statistics.largestSoundOffset, std::abs(ahead));
        statistics.largestAhead = std::max(statistics.largestAhead, ahead);
        statistics.largestBehind = std::max(statistics.largestBehind, -ahead);
    }
    PlayerHostState &host = state.host;
    if (state.role == PreviewRole::Main) {
        std::swap(host.previewImage, slot->image);
    } else {
        std::swap(host.sourceImage, slot->image);
        std::swap(host.adjustedImage, slot->adjusted);
        host.sourceSize = slot->sourceSize;
        host.imageRect = letterboxRect(host.previewArea, host.sourceSize, host.imageRect);
    }
    std::swap(state.shownFrame, slot->frame);
    // Back to the decoder's buffers: a queued slot holds no picture it does not show.
    av_frame_unref(slot->frame);
    slot->rendered = false;
    return true;
}

bool drawAudioVisualisation(PlayerState &state)
{
    DisplayCanvas &canvas = state.host.canvas;
    if (canvas.size.isEmpty())
        return false;
    if (canvas.image.size() != canvas.size) {
        canvas.image = QImage(canvas.size, QImage::Format_RGB32);
        canvas.image.fill(Qt::black);
    }
    SoundMoment moment;
    moment.now = wallMicroseconds();
    moment.channels = state.sound.channels;
    moment.sampleRate = state.sound.rate;
    moment.paused = state.paused;
    const std::lock_guard<std::mutex> locker(state.tapMutex);
    state.visualiser.draw(canvas.image, VisualisationMode(int(state.visualisationMode)), state.tap, moment);
    return true;
}
