// The packet queue between the reading thread and a decoder: its accounting,
// its markers, and abort.
#include "playback/packetfifo.h"

#include <QTest>

#include <thread>

extern "C" {
#include <libavcodec/packet.h>
}

namespace {

void put(PacketFifo &fifo, int payload)
{
    AVPacket *packet = av_packet_alloc();
    av_new_packet(packet, payload);
    packetFifoPut(fifo, packet);
    av_packet_free(&packet);
}

} // namespace

class PacketFifoTest : public QObject {
    Q_OBJECT
private slots:
    // Init with serial 3 queues one flush entry, counted as a node with no payload; each put adds
    // a node plus its payload bytes, so the zero-byte packet adds a node only: 3 nodes + 1000.
    void accountingCountsEveryEntryWithItsNode()
    {
        PacketFifo fifo;
        packetFifoInit(fifo, 3);
        QCOMPARE(fifo.packetCount, 1);
        QCOMPARE(fifo.byteSize, packetNodeSize);
        put(fifo, 0);
        put(fifo, 1000);
        QCOMPARE(fifo.packetCount, 3);
        QCOMPARE(fifo.byteSize, 3 * packetNodeSize + 1000);

        FifoEntry entry;
        // Gets are non-blocking here; taking entries out drops them from the counts, leaving the
        // 1000-byte packet's node and payload.
        QCOMPARE(packetFifoGet(fifo, entry, false), 1);
        QCOMPARE(entry.kind, FifoEntry::Flush);
        QCOMPARE(entry.serial, 3);
        QCOMPARE(packetFifoGet(fifo, entry, false), 1);
        QCOMPARE(entry.packet->size, 0);
        releaseFifoEntry(entry);
        QCOMPARE(fifo.byteSize, packetNodeSize + 1000);

        // Flushing drops what is left, so the counts return to zero and a get on the empty queue
        // gives 0.
        packetFifoFlush(fifo);
        QCOMPARE(fifo.packetCount, 0);
        QCOMPARE(fifo.byteSize, 0);
        QCOMPARE(packetFifoGet(fifo, entry, false), 0);
        packetFifoPutDrain(fifo);
        QCOMPARE(packetFifoGet(fifo, entry, false), 1);
        QCOMPARE(entry.kind, FifoEntry::Drain);
        packetFifoDestroy(fifo);
    }

    void anAbortedQueueGivesNothingMore()
    {
        PacketFifo fifo;
        packetFifoInit(fifo, 0);
        put(fifo, 10);
        packetFifoAbort(fifo);
        FifoEntry entry;
        // Abort wins over a packet still queued: even a blocking get gives -1.
        QCOMPARE(packetFifoGet(fifo, entry, true), -1);
        packetFifoDestroy(fifo);
    }

    void abortWakesAWaitingDecoder()
    {
        PacketFifo fifo;
        FifoEntry entry;
        QCOMPARE(packetFifoGet(fifo, entry, false), 0);
        int result = 0;
        // The 50 ms wait lets the blocking get start waiting on the empty queue before abort wakes
        // it with -1.
        std::thread decoder([&] { result = packetFifoGet(fifo, entry, true); });
        QTest::qWait(50);
        packetFifoAbort(fifo);
        decoder.join();
        QCOMPARE(result, -1);
    }
};

QTEST_APPLESS_MAIN(PacketFifoTest)
#include "test_playback_packetfifo.moc"
