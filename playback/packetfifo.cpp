/*
 * Queues media packets and flush and drain markers from one thread to another in a deque guarded
 * by the fifo's mutex, with packetCount and byteSize changed in step with it under that lock. Each
 * put appends and wakes one waiter, and each get takes the head, waiting on the condition variable
 * when asked until an entry comes or the queue is aborted.
 */
#include "packetfifo.h"

extern "C" {
#include <libavcodec/packet.h>
}

namespace {

int entrySize(const FifoEntry &entry)
{
    // Markers carry no packet, so they count packetNodeSize alone; a 1000-byte packet counts 1072,
    // and get subtracts the same amount, so byteSize returns to zero.
    return (entry.packet ? entry.packet->size : 0) + packetNodeSize;
}

void append(PacketFifo &fifo, FifoEntry entry)
{
    {
        const std::lock_guard<std::mutex> locker(fifo.mutex);
        fifo.packetCount += 1;
        fifo.byteSize += entrySize(entry);
        fifo.entries.push_back(entry);
    }
    // Notified after the lock is released, so the woken thread does not block on the mutex at
    // once.
    fifo.cond.notify_one();
}

// The caller holds the fifo's mutex.
void releaseAll(PacketFifo &fifo)
{
    for (FifoEntry &entry : fifo.entries)
        releaseFifoEntry(entry);
    fifo.entries.clear();
    fifo.packetCount = 0;
    fifo.byteSize = 0;
}

} // namespace

void releaseFifoEntry(FifoEntry &entry)
{
    av_packet_free(&entry.packet);
}

void packetFifoInit(PacketFifo &fifo, int serial)
{
    {
        const std::lock_guard<std::mutex> locker(fifo.mutex);
        releaseAll(fifo);
        fifo.abortRequest = false;
    }
    packetFifoPutFlush(fifo, serial);
}

int packetFifoPut(PacketFifo &fifo, const AVPacket *packet)
{
    FifoEntry entry;
    entry.packet = av_packet_alloc();
    // On failure nothing is queued, and any packet made is freed.
    if (!entry.packet || av_packet_ref(entry.packet, packet) < 0) {
        releaseFifoEntry(entry);
        return -1;
    }
    append(fifo, entry);
    return 0;
}

void packetFifoPutFlush(PacketFifo &fifo, int serial)
{
    FifoEntry entry;
    entry.kind = FifoEntry::Flush;
    entry.serial = serial;
    append(fifo, entry);
}

void packetFifoPutDrain(PacketFifo &fifo)
{
    FifoEntry entry;
    entry.kind = FifoEntry::Drain;
    append(fifo, entry);
}

int packetFifoGet(PacketFifo &fifo, FifoEntry &entry, bool block)
{
    std::unique_lock<std::mutex> locker(fifo.mutex);
    if (block)
        fifo.cond.wait(locker, [&] { return fifo.abortRequest || !fifo.entries.empty(); });
    if (fifo.abortRequest)
        return -1;
    if (fifo.entries.empty())
        return 0;
    entry = fifo.entries.front();
    fifo.entries.pop_front();
    fifo.packetCount -= 1;
    fifo.byteSize -= entrySize(entry);
    return 1;
}

void packetFifoFlush(PacketFifo &fifo)
{
    const std::lock_guard<std::mutex> locker(fifo.mutex);
    releaseAll(fifo);
}

void packetFifoAbort(PacketFifo &fifo)
{
    {
        const std::lock_guard<std::mutex> locker(fifo.mutex);
        fifo.abortRequest = true;
    }
    fifo.cond.notify_all();
}

bool packetFifoAborted(const PacketFifo &fifo)
{
    // Read without the lock, since abortRequest is atomic.
    return fifo.abortRequest;
}

void packetFifoDestroy(PacketFifo &fifo)
{
    packetFifoFlush(fifo);
}

int packetFifoByteSize(const PacketFifo &fifo)
{
    const std::lock_guard<std::mutex> locker(fifo.mutex);
    return fifo.byteSize;
}

int packetFifoPacketCount(const PacketFifo &fifo)
{
    const std::lock_guard<std::mutex> locker(fifo.mutex);
    return fifo.packetCount;
}
