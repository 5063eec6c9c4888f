/*
 * Keeps a playback's seek request and its progress under one mutex. request() stores a target as
 * Waiting, take() hands it to the reading side as Taken and notes the serial, raiseSerial() counts
 * each seek performed, and finishPerforming() settles it. Each phase records the highest serial
 * that reached it, so the queries can tell whether the current seek got there.
 */
#include "playback/seekstate.h"

void SeekState::request(int64_t target)
{
    const std::lock_guard<std::mutex> locker(mutex);
    requestedTarget = target;
    requestState = Request::Waiting;
    ++requestCount;
}

std::optional<int64_t> SeekState::take()
{
    const std::lock_guard<std::mutex> locker(mutex);
    // A request already taken or performed is not handed out twice; a later request() makes it
    // Waiting again.
    if (requestState != Request::Waiting)
        return std::nullopt;
    requestState = Request::Taken;
    takenAtSerial = currentSerial;
    return requestedTarget;
}

int SeekState::raiseSerial()
{
    const std::lock_guard<std::mutex> locker(mutex);
    return ++currentSerial;
}

void SeekState::finishPerforming()
{
    const std::lock_guard<std::mutex> locker(mutex);
    if (requestState != Request::Taken)
        return;
    requestState = Request::Performed;
    // No serial was raised since take(), so no seek was performed: the target goes back to the
    // last one performed.
    if (currentSerial == takenAtSerial) {
        requestedTarget = lastPerformedTarget;
        return;
    }
    lastPerformedTarget = requestedTarget;
    // The Performed phase counts as reached by the serial the seek raised.
    reachedSerial[size_t(SeekPhase::Performed)] = currentSerial;
}

bool SeekState::reach(SeekPhase phase, int serial)
{
    const std::lock_guard<std::mutex> locker(mutex);
    int &reachedBy = reachedSerial[size_t(phase)];
    // Serials only rise per phase: a repeated or older serial is refused and leaves the record as
    // it is.
    if (reachedBy >= serial)
        return false;
    reachedBy = serial;
    return true;
}

int SeekState::serial() const
{
    const std::lock_guard<std::mutex> locker(mutex);
    return currentSerial;
}

int64_t SeekState::target() const
{
    const std::lock_guard<std::mutex> locker(mutex);
    return requestedTarget;
}

int SeekState::requests() const
{
    const std::lock_guard<std::mutex> locker(mutex);
    return requestCount;
}

bool SeekState::pending() const
{
    const std::lock_guard<std::mutex> locker(mutex);
    return requestState == Request::Waiting;
}

// The caller must hold the mutex.
bool SeekState::performedUnderLock() const
{
    return requestState == Request::Performed;
}

std::optional<int64_t> SeekState::performedTarget() const
{
    const std::lock_guard<std::mutex> locker(mutex);
    if (!performedUnderLock())
        return std::nullopt;
    return requestedTarget;
}

std::optional<PerformedSeek> SeekState::performed() const
{
    const std::lock_guard<std::mutex> locker(mutex);
    if (!performedUnderLock())
        return std::nullopt;
    return PerformedSeek{currentSerial, requestedTarget};
}

bool SeekState::reached(SeekPhase phase) const
{
    const std::lock_guard<std::mutex> locker(mutex);
    // Only the current seek counts, and only once it is performed.
    return performedUnderLock() && reachedSerial[size_t(phase)] == currentSerial;
}

bool SeekState::reachedBy(SeekPhase phase, int serial) const
{
    const std::lock_guard<std::mutex> locker(mutex);
    return reachedSerial[size_t(phase)] == serial;
}

bool SeekState::reachedSince(SeekPhase phase, int serial) const
{
    const std::lock_guard<std::mutex> locker(mutex);
    return reachedSerial[size_t(phase)] >= serial;
}

bool SeekState::replaces(int serial) const
{
    const std::lock_guard<std::mutex> locker(mutex);
    // A seek is replaced once a newer serial is raised or another request waits.
    return serial != currentSerial || requestState == Request::Waiting;
}
