#include "playback/seeklanding.h"

#include "playback/inputfile.h"
#include "playback/playerstate.h"

#include <algorithm>

extern "C" {
#include <libavformat/avformat.h>
}

namespace {

// How far back the first try for a key picture, and for the sound, goes.
constexpr int64_t firstStepBack = AV_TIME_BASE;

// A seek's sound that starts this little after its target is the target's:
// it is played after as much silence. (Files lay their streams side by side
// within about this.)
constexpr int64_t soundStartSlack = AV_TIME_BASE;

// The pictures read past the key picture with no sound packet among them
// before the target's sound is looked for further back.
constexpr int64_t soundWatchSpan = AV_TIME_BASE;

// Nothing lies further back than where the input was sought last.
bool nothingFurtherBack(const PlayerState &state)
{
    return state.landing.position <= earliestPosition(state.startTime);
}

enum class Landing { BeforeKeyPicture, KeyPicture, PastTarget };

// A stamp of 'stream' in µs of the file's stamps.
int64_t microsecondsOf(int64_t stamp, const AVStream *stream)
{
    return av_rescale_q(stamp, stream->time_base, AV_TIME_BASE_Q);
}

// Where a picture packet read while a landing is checked stands. The key
// picture is judged by its stamp (its decoding stamp when it has none); a
// picture before it by its decoding stamp, which no later key picture's stamp
// comes before. Half a picture past the target is still at it.
Landing landingOf(const PlayerState &state, const AVPacket *packet)
{
    const int64_t latest = state.landing.target + halfPicture(state);
    const auto pastTarget = [&](int64_t stamp) {
        return stamp != AV_NOPTS_VALUE && microsecondsOf(stamp, state.videoDecoder.stream) > latest;
    };
    if (packet->flags & AV_PKT_FLAG_KEY)
        return pastTarget(packet->pts != AV_NOPTS_VALUE ? packet->pts : packet->dts) ? Landing::PastTarget : Landing::KeyPicture;
    return pastTarget(packet->dts) ? Landing::PastTarget : Landing::BeforeKeyPicture;
}

void hold(SeekLanding &landing, AVPacket *packet)
{
    AVPacket *held = av_packet_alloc();
    if (!held)
        return;
    av_packet_move_ref(held, packet);
    landing.held.push_back(held);
}

// The landing is found good: the packets held go on to their queues.
void finishLanding(PlayerState &state)
{
    SeekLanding &landing = state.landing;
    landing.checking = false;
    for (const AVPacket *held : landing.held)
        queuePacket(state, held);
    dropHeldPackets(landing);
}

// The landing came after the target: the input is sought again further back.
// Its queues hold nothing of the landing, so the seek keeps its serial.
void seekFurtherBack(PlayerState &state)
{
    SeekLanding &landing = state.landing;
    dropHeldPackets(landing);
    const int64_t earliest = earliestPosition(state.startTime);
    landing.position = std::max(landing.target - landing.stepBack, earliest);
    landing.stepBack *= 2;
    // From the start of the file, or where a seek fails, the decoding goes on as it can.
    const bool sought = seekInput(state.formatContext, landing.position);
    landing.checking = sought && landing.position > earliest;
    state.inputEndedSerial = -1;
}

// Seeks the input further back for the seek's sound: where the sound read
// ('soundStamp', when one was) ran that far ahead of the target as it ran
// ahead of the pictures there, and a step further, each time twice as far.
// The reading goes on to the key picture again, leaving out the pictures
// before it. False where the input cannot be sought (it stays where it is).
bool seekBackForSound(PlayerState &state, std::optional<int64_t> soundStamp)
{
    SeekLanding &landing = state.landing;
    int64_t position = landing.position;
    if (soundStamp) {
        const int64_t picturesThere = landing.atKeyPicture ? *landing.keyPicture : landing.position;
        position = std::min(position, landing.soundTarget - (*soundStamp - picturesThere));
    }
    position = std::max(position - landing.soundStepBack, earliestPosition(state.startTime));
    landing.soundStepBack *= 2;
    if (!seekInput(state.formatContext, position))
        return false;
    dropHeldPackets(landing);
    landing.position = position;
    landing.atKeyPicture = false;
    state.inputEndedSerial = -1;
    return true;
}

// Judges the seek's sound by the first of its packets read where the input
// was sought last, stamped 'stamp'. True where the input was sought further
// back for it.
bool judgeSound(PlayerState &state, int64_t stamp)
{
    SeekLanding &landing = state.landing;
    if (stamp <= landing.soundTarget + soundStartSlack || nothingFurtherBack(state)
        || !seekBackForSound(state, stamp)) {
        landing.soundFound = true;
        return false;
    }
    return true;
}

// The stamp of the first sound packet held (before the key picture); none
// without one.
std::optional<int64_t> firstHeldSoundStamp(const PlayerState &state)
{
    for (const AVPacket *held : state.landing.held)
        if (held->stream_index == state.audioDecoder.streamIndex)
            if (const std::optional<int64_t> stamp = packetStamp(*held, *state.audioDecoder.stream))
                return stamp;
    return std::nullopt;
}

// No sound packet came near the key picture: where the file states that its
// sound goes on past the target, the target's sound is stored elsewhere and
// looked for further back; else the sound has ended before the target.
void lookForSoundFurtherBack(PlayerState &state)
{
    SeekLanding &landing = state.landing;
    const bool soundGoesOn = state.soundEndStated && *state.soundEndStated > landing.soundTarget;
    landing.soundFound = !soundGoesOn || nothingFurtherBack(state) || !seekBackForSound(state, std::nullopt);
}

// The seek's sound is looked for: the playback has sound, which the file does
// not state ends before the target, and the landing is not where nothing
// lies further back (the pictures wait for the sound's first packet).
bool soundToLookFor(const PlayerState &state)
{
    const bool soundEndsBefore = state.soundEndStated && *state.soundEndStated <= state.landing.soundTarget;
    return state.hasAudio && !soundEndsBefore && !nothingFurtherBack(state);
}

bool isKeyPicture(const PlayerState &state, const AVPacket *packet, int64_t stamp)
{
    return (packet->flags & AV_PKT_FLAG_KEY) && packetStamp(*packet, *state.videoDecoder.stream) == stamp;
}

// The key picture the decoding starts from, stamped 'stamp', has been read:
// it is held, and the sound read before it, if any, is judged.
void takeKeyPicture(PlayerState &state, AVPacket *packet, std::optional<int64_t> stamp)
{
    SeekLanding &landing = state.landing;
    landing.keyPicture = stamp.value_or(landing.target);
    landing.atKeyPicture = true;
    hold(landing, packet);
    // Without a stamp the key picture could not be told again after a seek
    // further back for the sound.
    if (!stamp)
        landing.soundFound = true;
    if (landing.soundFound)
        return;
    if (const std::optional<int64_t> soundStamp = firstHeldSoundStamp(state))
        judgeSound(state, *soundStamp);
}

// A picture packet read while the landing is checked: left out before the
// key picture, or held.
void takePicture(PlayerState &state, AVPacket *packet)
{
    SeekLanding &landing = state.landing;
    const std::optional<int64_t> stamp = packetStamp(*packet, *state.videoDecoder.stream);
    if (!landing.keyPicture) {
        switch (landingOf(state, packet)) {
        case Landing::BeforeKeyPicture:
            return;
        case Landing::PastTarget:
            if (!nothingFurtherBack(state)) {
                seekFurtherBack(state);
                return;
            }
            break;
        case Landing::KeyPicture:
            break;
        }
        takeKeyPicture(state, packet, stamp);
        return;
    }
    if (!landing.atKeyPicture) {
        // Back for the sound: the pictures before the key picture are left out again.
        if (!isKeyPicture(state, packet, *landing.keyPicture))
            return;
        landing.atKeyPicture = true;
    }
    hold(landing, packet);
    if (!landing.soundFound && stamp && *stamp > *landing.keyPicture + soundWatchSpan)
        lookForSoundFurtherBack(state);
}

} // namespace

int64_t halfPicture(const PlayerState &state)
{
    return int64_t(state.frameDuration / 2 * AV_TIME_BASE);
}

void startLanding(PlayerState &state, int64_t pictureTarget, int64_t soundTarget, bool atFirstPacket)
{
    SeekLanding &landing = state.landing;
    dropHeldPackets(landing);
    landing.checking = hasMovingPictures(state);
    landing.target = pictureTarget;
    landing.soundTarget = soundTarget;
    landing.position = atFirstPacket ? earliestPosition(state.startTime) : pictureTarget;
    landing.stepBack = firstStepBack;
    landing.soundStepBack = firstStepBack;
    landing.keyPicture.reset();
    landing.atKeyPicture = false;
    landing.soundFound = !soundToLookFor(state);
}

bool takenByLanding(PlayerState &state, AVPacket *packet)
{
    SeekLanding &landing = state.landing;
    if (!landing.checking)
        return false;
    if (packet->stream_index == state.videoDecoder.streamIndex) {
        takePicture(state, packet);
    } else if (packet->stream_index == state.audioDecoder.streamIndex && !landing.soundFound && landing.keyPicture) {
        const std::optional<int64_t> stamp = packetStamp(*packet, *state.audioDecoder.stream);
        if (!stamp || !judgeSound(state, *stamp))
            hold(landing, packet);
    } else {
        hold(landing, packet);
    }
    if (landing.checking && landing.atKeyPicture && landing.soundFound)
        finishLanding(state);
    return true;
}

bool landingGoesOnAtInputEnd(PlayerState &state)
{
    SeekLanding &landing = state.landing;
    // A landing with no key picture up to the end lies after its target.
    if (!landing.keyPicture) {
        seekFurtherBack(state);
        return true;
    }
    if (landing.atKeyPicture && !landing.soundFound) {
        lookForSoundFurtherBack(state);
        if (!landing.atKeyPicture)
            return true;
    }
    finishLanding(state);
    return false;
}

void dropHeldPackets(SeekLanding &landing)
{
    for (AVPacket *&packet : landing.held)
        av_packet_free(&packet);
    landing.held.clear();
}
