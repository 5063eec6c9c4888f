#pragma once
// The thread-safe packet queue between the reading thread and one decoder.
//
// Besides media packets a queue carries two markers: the flush marker, put at
// the start and after every seek (the decoder drops what it holds and takes the
// marker's seek serial as its own), and the drain marker, put once when the
// input has been read to its end (the decoder delivers what it still holds).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>

struct AVPacket;

// The bookkeeping cost of one queued packet, counted in byteSize besides its payload.
constexpr int packetNodeSize = 72;

struct FifoEntry {
    enum Kind { Media, Flush, Drain };
    Kind kind = Media;
    AVPacket *packet = nullptr; // owned; only for Media
    int serial = 0;             // the seek serial a flush marker starts
};

struct PacketFifo {
    std::deque<FifoEntry> entries;
    int packetCount = 0;
    int byteSize = 0;
    std::atomic<bool> abortRequest{false};
    mutable std::mutex mutex;
    std::condition_variable cond;
};

// Empties the queue, clears its abort flag and puts a flush marker of 'serial'.
void packetFifoInit(PacketFifo &fifo, int serial);
// Queues a copy of 'packet' that owns its data; returns -1 when none could be made.
int packetFifoPut(PacketFifo &fifo, const AVPacket *packet);
void packetFifoPutFlush(PacketFifo &fifo, int serial);
void packetFifoPutDrain(PacketFifo &fifo);
// Takes the head into 'entry' (the caller owns its packet): 1, or -1 once the
// queue is aborted (also with entries left). Blocks for an entry when 'block'
// is set; otherwise returns 0 on an empty queue.
int packetFifoGet(PacketFifo &fifo, FifoEntry &entry, bool block);
void packetFifoFlush(PacketFifo &fifo);
void packetFifoAbort(PacketFifo &fifo);
bool packetFifoAborted(const PacketFifo &fifo);
// Releases every queued packet.
void packetFifoDestroy(PacketFifo &fifo);
// Lock-taking reads of the counters, for the other threads.
int packetFifoByteSize(const PacketFifo &fifo);
int packetFifoPacketCount(const PacketFifo &fifo);
// Releases an entry's packet, if any.
void releaseFifoEntry(FifoEntry &entry);
