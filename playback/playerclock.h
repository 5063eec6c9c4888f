#pragma once
// The timing rules of a playback as pure functions: when a picture is due,
// when a late one is dropped, how resuming shifts the clocks, and which sound
// is heard between two calls of the sound device.

#include <cstdint>

// Distances between pictures outside (0, this) seconds are not believed.
constexpr double plausibleFrameDelay = 10.0;
// Below this difference from the sound, pictures are not corrected.
constexpr double syncThreshold = 0.01;
// Beyond this difference from the sound, pictures are not corrected either.
constexpr double noSyncLimit = 10.0;
// A lone queued picture later than this is dropped.
constexpr double lateDropMargin = 0.5;
// A picture whose successor has been due for less than this is still shown:
// a refresh that comes a moment late is no reason to leave a picture out.
constexpr double lateDropGrace = 0.01;
// A schedule this far behind the wall clock starts again from now.
constexpr double scheduleResyncLimit = 0.1;
// A picture further behind its sound than this is dropped when the next one is queued.
constexpr double lateShowLimit = 0.1;
// The longest a picture stands on show while the decoding drops the late
// pictures after it: then the next one is shown however late it is, as a late
// picture is still nearer its sound than the older one it replaces.
constexpr double longestHold = 0.2;

// The picture schedule the decoding keeps.
struct FrameSchedule {
    double frameTimer = 0;     // wall time at which the last queued picture is due
    double lastFramePts = 0;   // stamp of the last queued (or left out) picture
    double lastFrameDelay = 0; // last believed distance between two pictures
};

// Queues a picture of stamp 'pts' on 'schedule' at wall time 'now' and returns
// its due time. With the sound as the master, 'videoClock' - 'masterClock' says
// how far the pictures run ahead: pictures behind are shown at once, pictures
// ahead wait twice as long. A schedule left behind by a stall (a busy machine)
// restarts from now, so that the pictures after it are not all late.
double pictureTargetTime(FrameSchedule &schedule, double pts, bool soundIsMaster,
                         double videoClock, double masterClock, double now);

// The decoding leaves out the picture stamped 'pts' as late behind its sound:
// it takes no time on the schedule. The next picture queued is due as though
// it came right after the last one queued (at once while it is behind its
// sound too), not after the time of the pictures left out: waiting for that,
// it would come late in turn and be dropped, and the picture on show would
// stand meanwhile.
void leavePictureOut(FrameSchedule &schedule, double pts);

// What may come after a due picture of its stream.
enum class PictureSuccessor {
    MayFollow,  // the stream goes on, or the decoder has not yet said it ended
    None,       // the decoder has given its last picture: this one
};

// What the refresh does with a due picture when the next one is due at
// 'nextTarget' and its sound has passed it by 'behindSound' seconds (negative
// while it is ahead, or when the sound does not set the pace): show it, drop
// it because the display is late (its successor due for 'lateDropGrace'), or
// hold it. A picture more than 'lateShowLimit' behind its sound is dropped
// when the next one is queued; a lone one is shown, being nearer its sound
// than the one on show. A lone picture far behind the schedule is dropped,
// but only once it is known not to be its stream's last: until then it is
// held, and the last picture is always shown.
struct LateVerdict {
    bool late = false; // the display runs behind the schedule
    bool drop = false; // skip this picture
    bool hold = false; // neither show nor drop it yet
};
LateVerdict judgeDuePicture(double now, double nextTarget, double behindSound, int queuedPictures,
                            PictureSuccessor successor);

// Whether the decoding drops the picture stamped 'pts', decoded 'lateness'
// seconds after its sound (negative: in time), before converting it,
// 'sinceQueued' seconds after it queued the last one: converting a late
// picture would only make the pictures after it later still. Late pictures
// are dropped one by one, never for longer than 'longestHold' in a row. A
// picture dropped is left out of 'schedule' (leavePictureOut()).
bool dropsDecodedPicture(FrameSchedule &schedule, double pts, double lateness, double sinceQueued);

// The frame skipping: 'counter' grows by one for each decoded picture, which
// is skipped while the counter stays below 'factor'; else the factor is taken
// off the counter. A picture is not skipped once none has been queued for
// 'longestHold' (the counting then starts again).
bool frameSkipped(double &counter, double factor, double sinceQueued);
// The frame-skip factor after the display was found late: 5 % more, but never
// so much that the skipping alone would leave out a longest hold of pictures
// 'frameDuration' apart (0: not known; 25 a second are assumed).
double lateDisplaySkipFactor(double factor, double frameDuration);

// Beyond this lead of the sound over the pictures the main window tells the
// pictures' time: the sound runs ahead of them on a busy machine.
constexpr double longestSoundLeadTold = 1.0;

// The time told while the pictures go on (seconds, the file's stamps): the
// clock that sets their pace, which is the sound's ('soundClock') while the
// sound is the master, else the pictures' own ('pictureClock'); but in the
// main window the pictures' while the sound runs more than
// 'longestSoundLeadTold' ahead of them, so that the time told goes with the
// picture on show.
double picturesToldTime(double pictureClock, double soundClock, bool soundIsMaster, bool mainWindow);

// The time told, which goes on from each seek asked for and never back (GUI
// thread). The clocks it is read from each run on, but a switch from one to
// another steps back (a seek's sound starts with the block that holds its
// target, a little before it; the sound falls silent at its end; the
// pictures fall more than a second behind their sound), and so does the
// pictures' clock, which runs on from the picture on show, when the next one
// comes later than its stamp (a busy machine). The time told then stands
// until the clocks pass it. Each seek asked for starts it afresh.
struct ToldTime {
    int request = -1; // the seek asked for that it follows
    double time = 0;
};
// What to tell after the seek asked for as 'request' when the clocks say 'time'.
double timeGoingOn(ToldTime &told, int request, double time);

// The clocks the pause toggle moves.
struct PauseClocks {
    double frameTimer = 0;
    double displayedPts = 0;
    double displayedPtsDrift = 0; // displayedPts minus the wall time it was shown at
    // The wall time the picture clock was last set: a picture shown, the
    // schedule started (at the playback's start or a seek) or a resume.
    double updatedAt = 0;
};
// The clocks after resuming at 'now': the schedule moves by the time since the
// clock was last set, so that the next picture is due as long after now as it
// was after then. A demuxer that cannot pause keeps its stamp and only
// re-bases the drift.
PauseClocks resumedClocks(PauseClocks clocks, double now, bool demuxerCannotPause);

// What the sound device's last call left: the stamps of the first sample it
// took and of the end of what it took (seconds), and when it called (µs).
struct SoundHandover {
    double start = 0;
    double end = 0;
    int64_t time = 0;
};
// The stamp heard at 'now' (µs): the samples taken play from the call on at
// their own pace, never beyond the end of what was taken; a paused device
// stands at that end.
double soundHeardAt(const SoundHandover &handover, int64_t now, bool paused);
