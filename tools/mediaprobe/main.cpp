// mediaprobe: describes one input on standard error in the words of
// "ffmpeg -hide_banner -nostdin -i INPUT", without ffmpeg's closing complaint
// that no output was given. The input is opened with ffmpeg's own defaults,
// so that both describe every file alike.
//   mediaprobe INPUT
// Exits with 1, as ffmpeg does for an input given without an output.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <cstring>
#include <memory>
#include <vector>

namespace {

struct InputCloser {
    void operator()(AVFormatContext *input) const { avformat_close_input(&input); }
};
using Input = std::unique_ptr<AVFormatContext, InputCloser>;

struct DecoderFreer {
    void operator()(AVCodecContext *decoder) const { avcodec_free_context(&decoder); }
};

void reportOpenFailure(const char *name, int error)
{
    char text[128];
    const char *cause = av_strerror(error, text, sizeof(text)) < 0 ? strerror(AVUNERROR(error)) : text;
    av_log(nullptr, AV_LOG_ERROR, "%s: %s\n", name, cause);
    if (error == AVERROR_PROTOCOL_NOT_FOUND)
        av_log(nullptr, AV_LOG_ERROR, "Did you mean file:%s?\n", name);
}

// Opened as ffmpeg opens an input: non-blocking, and with every program of an
// MPEG transport stream looked for.
Input openInput(const char *name)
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
    av_dict_free(&options);
    if (opened < 0) {
        reportOpenFailure(name, opened);
        return nullptr;
    }
    return Input(context);
}

// False when the input has no stream to describe.
bool findStreamInfo(AVFormatContext &input, const char *name)
{
    std::vector<AVDictionary *> streamOptions(input.nb_streams, nullptr);
    const int found = avformat_find_stream_info(&input, streamOptions.data());
    for (AVDictionary *&options : streamOptions)
        av_dict_free(&options);
    if (found >= 0)
        return true;
    av_log(nullptr, AV_LOG_FATAL, "%s: could not find codec parameters\n", name);
    return input.nb_streams > 0;
}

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

int main(int argc, char **argv)
{
    // Started by the encoder with one input; without it there is nothing to describe.
    if (argc != 2)
        return 1;
    const char *name = argv[1];
    av_log_set_flags(AV_LOG_SKIP_REPEATED);
    const Input input = openInput(name);
    if (!input || !findStreamInfo(*input, name))
        return 1;
    settleStreamParameters(*input);
    av_dump_format(input.get(), 0, name, 0);
    return 1;
}
