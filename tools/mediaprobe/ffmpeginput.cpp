/*
 * Opens an input as the ffmpeg program opens one and reads it packet by packet, its stamps turned
 * into microseconds. open allocates the context, opens it non-blocking and finds its streams'
 * parameters. readPacket waits out the EAGAIN that non-blocking reads give, and readStamped builds
 * on it. Each seek counts from startOf, so the times handed in are after the input's start.
 */
#include "ffmpeginput.h"

#include <cstring>
#include <vector>

namespace ffmpeginput {
namespace {

void reportOpenFailure(const char *name, int error)
{
    char text[128];
    // av_strerror fails on codes it has no text for; the code is then made a positive errno again
    // for strerror.
    const char *cause = av_strerror(error, text, sizeof(text)) < 0 ? strerror(AVUNERROR(error)) : text;
    av_log(nullptr, AV_LOG_ERROR, "%s: %s\n", name, cause);
    if (error == AVERROR_PROTOCOL_NOT_FOUND)
        av_log(nullptr, AV_LOG_ERROR, "Did you mean file:%s?\n", name);
}

Input openContext(const char *name)
{
    AVFormatContext *context = avformat_alloc_context();
    if (!context) {
        reportOpenFailure(name, AVERROR(ENOMEM));
        return nullptr;
    }
    context->flags |= AVFMT_FLAG_NONBLOCK;
    AVDictionary *options = nullptr;
    av_dict_set(&options, "scan_all_pmts", "1", 0);
    const int opened = avformat_open_input(&context, name, nullptr, &options);
    // The dictionary is freed whether the open used it or not; on failure avformat_open_input has
    // already freed the context.
    av_dict_free(&options);
    if (opened < 0) {
        reportOpenFailure(name, opened);
        return nullptr;
    }
    return Input(context);
}

// False when the input has no stream to read.
bool findStreamInfo(AVFormatContext &input, const char *name)
{
    // One empty option dictionary per stream, all freed once the search is done.
    std::vector<AVDictionary *> streamOptions(input.nb_streams, nullptr);
    const int found = avformat_find_stream_info(&input, streamOptions.data());
    for (AVDictionary *&options : streamOptions)
        av_dict_free(&options);
    if (found >= 0)
        return true;
    av_log(nullptr, AV_LOG_FATAL, "%s: could not find codec parameters\n", name);
    // A failed search still lets an input with streams through, after the message.
    return input.nb_streams > 0;
}

bool hasDecodingDelay(const AVFormatContext &input)
{
    for (unsigned i = 0; i < input.nb_streams; ++i) {
        if (input.streams[i]->codecpar->video_delay)
            return true;
    }
    return false;
}

} // namespace

Input open(const char *name)
{
    Input input = openContext(name);
    if (!input || !findStreamInfo(*input, name))
        return nullptr;
    return input;
}

bool readPacket(AVFormatContext &input, AVPacket &packet)
{
    while (true) {
        // A non-blocking read may give EAGAIN any number of times; any other error, the input's
        // end among them, ends the read.
        const int read = av_read_frame(&input, &packet);
        if (read != AVERROR(EAGAIN))
            return read >= 0;
    }
}

bool readStamped(AVFormatContext &input, AVPacket &packet, Stamped &read)
{
    if (!readPacket(input, packet))
        return false;
    const AVStream &stream = *input.streams[packet.stream_index];
    const auto inMicroseconds = [&](int64_t stamp) {
        // A pts of 180000 in a 1/90000 time base, for example, becomes 2000000.
        return stamp == AV_NOPTS_VALUE ? AV_NOPTS_VALUE : av_rescale_q(stamp, stream.time_base, AV_TIME_BASE_Q);
    };
    read = {packet.stream_index, packet.size, (packet.flags & AV_PKT_FLAG_KEY) != 0, inMicroseconds(packet.pts),
            inMicroseconds(packet.dts), av_rescale_q(packet.duration, stream.time_base, AV_TIME_BASE_Q), packet.pos};
    // The data is let go at once, so the same packet can be read into again.
    av_packet_unref(&packet);
    return true;
}

int64_t startOf(const AVFormatContext &input)
{
    return input.start_time != AV_NOPTS_VALUE ? input.start_time : 0;
}

bool seekAsFfmpegDoes(AVFormatContext &input, int64_t from)
{
    if (from <= 0)
        return true;
    int64_t target = startOf(input) + from;
    if (!(input.iformat->flags & AVFMT_SEEK_TO_PTS) && hasDecodingDelay(input))
        target -= 3 * AV_TIME_BASE / 23;
    // Stream -1 takes the target in AV_TIME_BASE units, and a largest allowed stamp of the target
    // lets the seek land only at or before it.
    return avformat_seek_file(&input, -1, INT64_MIN, target, target, 0) >= 0;
}

bool rewind(AVFormatContext &input)
{
    const int64_t start = startOf(input);
    return avformat_seek_file(&input, -1, INT64_MIN, start, start, 0) >= 0;
}

bool seekToByte(AVFormatContext &input, int64_t position)
{
    return avformat_seek_file(&input, -1, position, position, position, AVSEEK_FLAG_BYTE) >= 0;
}

int firstStream(const AVFormatContext &input, AVMediaType type)
{
    for (unsigned i = 0; i < input.nb_streams; ++i) {
        const AVStream &stream = *input.streams[i];
        if (stream.codecpar->codec_type == type && !(stream.disposition & AV_DISPOSITION_ATTACHED_PIC))
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace ffmpeginput
