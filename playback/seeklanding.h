#pragma once
// Where the last seek of a playback landed, and the reading thread's check
// that the decoding and the sound can start there.
//
// A seek lands on the key picture at or before its target, from which the
// decoding goes forward to it. A file with an index (MP4, Matroska, AVI) is
// sought there at once; one searched by its stamps (MPEG-TS, MPEG-PS) lands
// near the target, mostly between two key pictures. So the reading thread
// checks where a seek landed: it leaves out the pictures before the first key
// picture (the decoder cannot show them) and holds the other streams' packets
// back meanwhile; when that key picture comes after the target, or the
// pictures pass the target without one, it seeks again further back, each
// time twice as far, down to the start of the file.
//
// A file may also store its sound ahead of its pictures (by 20 s, say): at
// the key picture, it holds the sound of seconds after the target, and the
// target's sound lies further back. So the check goes on until the first
// sound packet after the key picture (or one held before it) is read: where
// it starts more than a moment after the target, the input is sought further
// back, as far as the sound ran ahead there, until the sound read starts at
// or before the target; the pictures before the key picture are left out
// again. Where no position holds the target's sound (the sound before the
// file's first key picture, which no seek goes back to), the sound that
// comes is played after as much silence.
#include <cstdint>
#include <optional>
#include <vector>

struct AVPacket;
struct PlayerState;

// The reading thread's landing check of the last seek (reading thread only).
struct SeekLanding {
    bool checking = false;
    int64_t target = 0;      // µs, the file's stamps: where the pictures land
    int64_t soundTarget = 0; // µs, the file's stamps: where the seek's sound starts
    int64_t position = 0;    // µs, where the input was sought last
    int64_t stepBack = 0;    // µs, how much further back the next try for a key picture goes
    int64_t soundStepBack = 0; // µs, the same for the sound
    // The stamp of the key picture the decoding starts from, once found; and
    // whether the reading has come to it since the input was last sought.
    std::optional<int64_t> keyPicture;
    bool atKeyPicture = false;
    // The sound read from the landing on starts at the target, or is not looked for.
    bool soundFound = true;
    // The packets read meanwhile that go on to their queues once the landing
    // is found good, in their order.
    std::vector<AVPacket *> held;
};

// Half a picture: a picture stamped this close to a seek's target is at it (µs).
int64_t halfPicture(const PlayerState &state);

// Checks the landing of a seek whose pictures are to land at 'pictureTarget'
// and whose sound is to start at 'soundTarget' (µs, the file's stamps). Where
// the input stands at the file's first packet, not sought, nothing lies
// further back: the first key picture is taken wherever it is.
void startLanding(PlayerState &state, int64_t pictureTarget, int64_t soundTarget, bool atFirstPacket);

// Takes the packet read while the landing is checked; false once the check
// is done (the packet then goes on to its queue). The packets held go on to
// their queues when the landing is found good.
bool takenByLanding(PlayerState &state, AVPacket *packet);

// The input has ended while the landing is checked. False when it has ended
// for the seek (the packets held have gone on to their queues); true where the
// landing is tried again further back.
bool landingGoesOnAtInputEnd(PlayerState &state);

void dropHeldPackets(SeekLanding &landing);
