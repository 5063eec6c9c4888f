#pragma once
// The seek of a playback, from its request until its sound plays: one record
// that every thread of the playback moves on and reads, so that the pictures,
// the clocks and the time told agree on where the seek stands. The start of
// a playback counts as a seek performed at once (serial 0).
//
// A seek is asked for by the GUI thread; one asked for while another waits
// replaces it. The reading thread takes it, seeks the input, raises the
// serial that its queues' flush markers carry (the pictures and the sound
// decoded after it are told from those before by it) and marks it performed;
// until then the seek stands requested. Then the seek of that serial comes to
// its phases, each reached by one thread:
//   KeyPictureDecoded     picture thread: the key picture before the target is queued
//   KeyPictureShown       GUI thread: that key picture is on show while the decoding goes on
//   TargetDecoded         picture thread: the target's picture is queued; its sound may start
//   TargetShown           GUI thread: the target's picture (then the ones after it) is on show
//   TargetWithoutPicture  reading thread: the pictures end before the target; the
//                         seek goes on without a picture of its own, its sound may start
//   SoundStarted          sound callback: its sound plays
// A seek whose target is a key picture has no key picture phases, and its
// sound starts before its target is shown when the decoding takes longer than
// the sound waits. A phase reached for an older serial belongs to a seek a
// newer one has replaced; once a newer seek has reached a phase, an older one
// no longer moves it. A seek whose input could not be sought is not performed:
// the playback stays with the seek performed before it, target and phases.
// Everything is kept under one lock, taken only here.
#include <array>
#include <cstdint>
#include <mutex>
#include <optional>

enum class SeekPhase {
    Performed,
    KeyPictureDecoded,
    KeyPictureShown,
    TargetDecoded,
    TargetShown,
    TargetWithoutPicture,
    SoundStarted
};

// A seek the reading thread has performed: the serial its flush markers
// carry and its target (µs from the start of the file).
struct PerformedSeek {
    int serial = 0;
    int64_t target = 0;
};

class SeekState {
public:
    // ---- Transitions, each by the thread named
    // GUI thread: asks for a seek to 'target' (µs from the start of the file).
    void request(int64_t target);
    // Reading thread: the target of the seek asked for, which it now performs; none when none waits.
    std::optional<int64_t> take();
    // Reading thread: the input has been sought; the serial its flush markers carry.
    int raiseSerial();
    // Reading thread: the seek taken has been acted on (unless a newer one has
    // been asked for meanwhile); performed when the serial was raised for it.
    void finishPerforming();
    // The thread named above: the seek of 'serial' comes to 'phase' (but
    // Performed, which finishPerforming() reaches); true when it had not
    // before, false too when a newer seek has come to it already.
    bool reach(SeekPhase phase, int serial);

    // ---- Readings, from any thread
    // The serial of the last seek performed.
    int serial() const;
    // The target asked for last (µs from the start of the file).
    int64_t target() const;
    // How many seeks have been asked for.
    int requests() const;
    // A seek has been asked for that the reading thread has not taken yet.
    bool pending() const;
    // The target of the last seek asked for once it has been performed.
    std::optional<int64_t> performedTarget() const;
    // The last seek asked for once it has been performed, with its serial.
    std::optional<PerformedSeek> performed() const;
    // The last seek asked for has come to 'phase'.
    bool reached(SeekPhase phase) const;
    // The seek of 'serial' has come to 'phase' (whether or not a newer one replaced it).
    bool reachedBy(SeekPhase phase, int serial) const;
    // The seek of 'serial' or a later one has come to 'phase' (serials only grow).
    bool reachedSince(SeekPhase phase, int serial) const;
    // What is decoded for the seek of 'serial' is given up: a newer seek has
    // been performed, or has been asked for and waits for the reading thread.
    bool replaces(int serial) const;

private:
    enum class Request { Waiting, Taken, Performed };
    static constexpr size_t phaseCount = size_t(SeekPhase::SoundStarted) + 1;

    bool performedUnderLock() const;

    mutable std::mutex mutex;
    Request requestState = Request::Performed;
    int64_t requestedTarget = 0;
    int requestCount = 0;
    int64_t lastPerformedTarget = 0;
    int currentSerial = 0;
    int takenAtSerial = 0; // the serial when the seek being performed was taken
    // The serial that last reached each phase (-1: none).
    std::array<int, phaseCount> reachedSerial{0, -1, -1, -1, -1, -1, -1};
};
