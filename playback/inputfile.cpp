#include "playback/inputfile.h"
#include "platform/regularfile/regularfile.h"

#include <cerrno>
#include <string_view>

#include <unistd.h>

extern "C" {
#include <libavutil/parseutils.h>
}

namespace {

// FFmpeg opens the files of a playback here, and nothing but a regular file
// (after links): a pipe or a device may keep its opening or its reading
// waiting for ever. FFmpeg reads the file found through its descriptor's
// link, so that a name replaced meanwhile changes nothing.
int openPlaybackFile(AVFormatContext *context, AVIOContext **input, const char *url, int flags, AVDictionary **options)
{
    const platform::OpenedFile opened = platform::openRegularFile(url);
    if (!opened.isOpen())
        return AVERROR(opened.error != 0 ? opened.error : EINVAL);
    const std::string link = "file:/proc/self/fd/" + std::to_string(opened.descriptor);
    const int result = avio_open2(input, link.c_str(), flags, &context->interrupt_callback, options);
    close(opened.descriptor);
    return result;
}

} // namespace

AVFormatContext *openMediaFile(const std::string &fileName, AVIOInterruptCB interrupt)
{
    AVFormatContext *context = avformat_alloc_context();
    if (!context)
        return nullptr;
    context->interrupt_callback = interrupt;
    context->io_open = openPlaybackFile;
    // Freed by the call when it fails.
    if (avformat_open_input(&context, fileName.c_str(), nullptr, nullptr) < 0)
        return nullptr;
    return context;
}

int64_t earliestPosition(int64_t startTime)
{
    return startTime - AV_TIME_BASE;
}

bool seekInput(AVFormatContext *context, int64_t position)
{
    return avformat_seek_file(context, -1, INT64_MIN, position, position, AVSEEK_FLAG_BACKWARD) >= 0
        || avformat_seek_file(context, -1, INT64_MIN, position, INT64_MAX, AVSEEK_FLAG_BACKWARD) >= 0;
}

int firstStream(const AVFormatContext *context, AVMediaType type)
{
    for (unsigned i = 0; i < context->nb_streams; ++i)
        if (context->streams[i]->codecpar->codec_type == type)
            return int(i);
    return -1;
}

std::optional<int64_t> packetStamp(const AVPacket &packet, const AVStream &stream)
{
    const int64_t stamp = packet.pts != AV_NOPTS_VALUE ? packet.pts : packet.dts;
    if (stamp == AV_NOPTS_VALUE)
        return std::nullopt;
    return av_rescale_q(stamp, stream.time_base, AV_TIME_BASE_Q);
}

std::optional<int64_t> statedSoundEnd(const AVFormatContext &context, const AVStream &sound)
{
    if (std::string_view(context.iformat->name).rfind("matroska,", 0) == 0) {
        const AVDictionaryEntry *tag = av_dict_get(sound.metadata, "DURATION", nullptr, 0);
        int64_t end = 0;
        return tag && av_parse_time(&end, tag->value, 1) >= 0 ? std::optional<int64_t>(end) : std::nullopt;
    }
    if (sound.start_time == AV_NOPTS_VALUE || sound.duration == AV_NOPTS_VALUE || sound.duration <= 0)
        return std::nullopt;
    return av_rescale_q(sound.start_time + sound.duration, sound.time_base, AV_TIME_BASE_Q);
}
