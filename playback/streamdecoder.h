#pragma once
// The decoder of one stream of a playback: the stream, its codec, the packets
// the reading thread queues for it and the thread that decodes them.
#include "playback/packetfifo.h"

#include <atomic>
#include <thread>

struct AVCodecContext;
struct AVStream;

struct StreamDecoder {
    int streamIndex = -1;
    AVStream *stream = nullptr;
    AVCodecContext *codec = nullptr;
    PacketFifo packets;
    // The seek serial after which the codec gave all it held (-1: none yet).
    std::atomic<int> drainedSerial{-1};
    // Where the decoding of pictures and sound stands, kept by the thread that
    // decodes: the seek serial of the packets it is given, whether the codec
    // may hold more to give, and whether it has been asked for all it holds.
    int serial = -1;
    bool fed = false;
    bool draining = false;
    // The picture and subtitle decoders' thread; the sound decodes in the device's callback.
    std::thread thread;
};
