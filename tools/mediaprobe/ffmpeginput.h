#pragma once
// An input opened as the ffmpeg program opens one, so that what is read from
// it here is what ffmpeg reads.
extern "C" {
#include <libavcodec/packet.h>
#include <libavformat/avformat.h>
}

#include <memory>

namespace ffmpeginput {

struct Closer {
    void operator()(AVFormatContext *input) const { avformat_close_input(&input); }
};
using Input = std::unique_ptr<AVFormatContext, Closer>;

// Non-blocking, with every program of an MPEG transport stream looked for,
// and its streams' parameters found; says why on the log and gives none when
// the input cannot be opened or holds no stream.
Input open(const char *name);

struct PacketFreer {
    void operator()(AVPacket *packet) const { av_packet_free(&packet); }
};
using Packet = std::unique_ptr<AVPacket, PacketFreer>;

// The next packet of the input, whichever stream it belongs to; false at its end.
bool readPacket(AVFormatContext &input, AVPacket &packet);

// One packet as the demuxer hands it on, its stamps in microseconds on the
// input's clock, its data let go.
struct Stamped {
    int stream = -1;
    int size = 0;
    bool key = false;
    int64_t pts = AV_NOPTS_VALUE;
    int64_t dts = AV_NOPTS_VALUE;
    int64_t duration = 0;
    int64_t position = -1; // its byte position in the input; -1 when unknown

    // When it is shown: its presentation stamp, else its decoding stamp.
    int64_t shown() const { return pts != AV_NOPTS_VALUE ? pts : dts; }
    // When it is decoded: its decoding stamp, else its presentation stamp.
    int64_t decoded() const { return dts != AV_NOPTS_VALUE ? dts : pts; }
};

// The next packet of the input as stamped; false at its end. 'packet' is
// where it is read into.
bool readStamped(AVFormatContext &input, AVPacket &packet, Stamped &read);

// Where the input's clock starts, in microseconds; 0 when it does not say.
int64_t startOf(const AVFormatContext &input);

// The seek ffmpeg makes for "-ss" at 'from' (microseconds after the input's
// start): a little earlier where the container seeks by decoding stamps and
// pictures are decoded out of order. A seek to 0 or before is none: ffmpeg
// reads from the beginning. False when the seek fails.
bool seekAsFfmpegDoes(AVFormatContext &input, int64_t from);

// Back to the input's start. False when the seek fails.
bool rewind(AVFormatContext &input);

// To the byte 'position' of the input. False when the seek fails.
bool seekToByte(AVFormatContext &input, int64_t position);

// The index of the input's first stream of 'type', cover art aside; -1 when it has none.
int firstStream(const AVFormatContext &input, AVMediaType type);

} // namespace ffmpeginput
