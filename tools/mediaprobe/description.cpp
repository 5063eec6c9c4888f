#include "description.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

#include <memory>

namespace description {
namespace {

struct DecoderFreer {
    void operator()(AVCodecContext *decoder) const { avcodec_free_context(&decoder); }
};

// A sound stream that names only its channel count gets the usual layout of
// that count, and the warning ffmpeg gives for it.
void guessChannelLayout(AVCodecContext &decoder, const AVStream &stream)
{
    if (decoder.ch_layout.order != AV_CHANNEL_ORDER_UNSPEC)
        return;
    av_channel_layout_default(&decoder.ch_layout, decoder.ch_layout.nb_channels);
    if (decoder.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        return;
    char layout[256];
    av_channel_layout_describe(&decoder.ch_layout, layout, sizeof(layout));
    av_log(nullptr, AV_LOG_WARNING, "Guessed Channel Layout for Input Stream #0.%d : %s\n", stream.index, layout);
}

// Each stream's parameters as they come back from its decoder's set-up,
// which is what ffmpeg describes.
void settleStreamParameters(AVFormatContext &input)
{
    for (unsigned i = 0; i < input.nb_streams; ++i) {
        AVStream &stream = *input.streams[i];
        const std::unique_ptr<AVCodecContext, DecoderFreer> decoder(
            avcodec_alloc_context3(avcodec_find_decoder(stream.codecpar->codec_id)));
        if (!decoder || avcodec_parameters_to_context(decoder.get(), stream.codecpar) < 0)
            continue;
        if (stream.codecpar->codec_type == AVMEDIA_TYPE_AUDIO)
            guessChannelLayout(*decoder, stream);
        avcodec_parameters_from_context(stream.codecpar, decoder.get());
    }
}

} // namespace

void describe(AVFormatContext &input, const char *name)
{
    settleStreamParameters(input);
    av_dump_format(&input, 0, name, 0);
}

} // namespace description
