#include "player/picturereduction.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
}

namespace {

// Which source samples make each target sample and how much each counts: a
// target sample is the mean of the stretch of 'ratio' source samples it
// covers, the samples at either end counted by the part of them inside it.
// Every target sample reads the same number of samples (those outside its
// stretch count nothing), which keeps the loops over them regular.
struct AreaTaps {
    int count = 0;          // source samples read for each target sample
    std::vector<int> first; // the first of them
    std::vector<float> weights; // 'count' a target sample
};

AreaTaps areaTaps(int sourceLength, int targetLength, double ratio)
{
    AreaTaps taps;
    taps.count = std::min(sourceLength, int(std::ceil(ratio)) + 1);
    taps.first.resize(size_t(targetLength));
    taps.weights.assign(size_t(targetLength) * size_t(taps.count), 0.0f);
    for (int index = 0; index < targetLength; ++index) {
        // The last chroma sample of an odd length may reach past the source: it
        // keeps a stretch of at least one sample at the source's end.
        const double end = std::min((index + 1) * ratio, double(sourceLength));
        const double start = std::min(index * ratio, end - 1);
        const int first = std::min(int(start), sourceLength - taps.count);
        const int last = std::min(sourceLength, int(std::ceil(end)));
        taps.first[size_t(index)] = first;
        for (int sample = int(start); sample < last; ++sample) {
            const double inside = std::min(end, sample + 1.0) - std::max(start, double(sample));
            taps.weights[size_t(index * taps.count + sample - first)] = float(inside / (end - start));
        }
    }
    return taps;
}

struct SourcePlane {
    const uint8_t *data;
    int stride;
    int width;
    int height;
};

struct TargetPlane {
    uint8_t *data;
    int stride;
    int width;
    int height;
};

// Averages 'source' down into 'target', first down each column into one row
// of sums, then across it; 'scale' brings the samples to 8 bits.
template <typename Sample>
void reducePlane(const SourcePlane &source, const TargetPlane &target, double ratioAcross, double ratioDown,
                 float scale)
{
    const AreaTaps across = areaTaps(source.width, target.width, ratioAcross);
    const AreaTaps down = areaTaps(source.height, target.height, ratioDown);
    std::vector<float> sums(size_t(source.width));
    for (int y = 0; y < target.height; ++y) {
        const float *downWeights = &down.weights[size_t(y * down.count)];
        bool started = false;
        for (int tap = 0; tap < down.count; ++tap) {
            if (downWeights[tap] == 0)
                continue;
            const auto *line = reinterpret_cast<const Sample *>(
                source.data + ptrdiff_t(down.first[size_t(y)] + tap) * source.stride);
            const float weight = downWeights[tap] * scale;
            if (started)
                for (int x = 0; x < source.width; ++x)
                    sums[size_t(x)] += weight * float(line[x]);
            else
                for (int x = 0; x < source.width; ++x)
                    sums[size_t(x)] = weight * float(line[x]);
            started = true;
        }
        uint8_t *out = target.data + ptrdiff_t(y) * target.stride;
        for (int x = 0; x < target.width; ++x) {
            const float *weights = &across.weights[size_t(x * across.count)];
            const float *in = &sums[size_t(across.first[size_t(x)])];
            float sum = 0.5f;
            for (int tap = 0; tap < across.count; ++tap)
                sum += weights[tap] * in[tap];
            out[x] = uint8_t(std::min(sum, 255.0f));
        }
    }
}

// The 8-bit format of the same chroma layout a picture is reduced into; none
// for layouts reducePlane() cannot read (not three planes of Y'CbCr samples of
// 8 to 16 bits in this machine's byte order) or the scaler has no fast path for.
AVPixelFormat reducedFormat(AVPixelFormat format)
{
    const AVPixFmtDescriptor *layout = av_pix_fmt_desc_get(format);
    constexpr uint64_t unsupported = AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_BITSTREAM
                                     | AV_PIX_FMT_FLAG_BAYER | AV_PIX_FMT_FLAG_FLOAT | AV_PIX_FMT_FLAG_RGB
                                     | AV_PIX_FMT_FLAG_ALPHA;
    if (!layout || (layout->flags & unsupported) || !(layout->flags & AV_PIX_FMT_FLAG_PLANAR)
        || layout->nb_components != 3)
        return AV_PIX_FMT_NONE;
    const bool bigEndian = layout->flags & AV_PIX_FMT_FLAG_BE;
    for (int index = 0; index < 3; ++index) {
        const AVComponentDescriptor &component = layout->comp[index];
        const int bytes = component.depth > 8 ? 2 : 1;
        if (component.plane != index || component.depth < 8 || component.depth > 16 || component.step != bytes
            || component.offset || component.shift || (bytes == 2 && bigEndian != (Q_BYTE_ORDER == Q_BIG_ENDIAN)))
            return AV_PIX_FMT_NONE;
    }
    if (layout->comp[0].depth == 8) {
        // The 8-bit formats of these layouts, full-range ones included, stay as they are.
        const AVPixelFormat eightBit[] = {AV_PIX_FMT_YUV420P, AV_PIX_FMT_YUVJ420P, AV_PIX_FMT_YUV422P,
                                          AV_PIX_FMT_YUVJ422P, AV_PIX_FMT_YUV444P, AV_PIX_FMT_YUVJ444P};
        return std::find(std::begin(eightBit), std::end(eightBit), format) != std::end(eightBit) ? format
                                                                                                  : AV_PIX_FMT_NONE;
    }
    if (layout->log2_chroma_h == 1)
        return layout->log2_chroma_w == 1 ? AV_PIX_FMT_YUV420P : AV_PIX_FMT_NONE;
    if (layout->log2_chroma_h == 0 && layout->log2_chroma_w <= 1)
        return layout->log2_chroma_w ? AV_PIX_FMT_YUV422P : AV_PIX_FMT_YUV444P;
    return AV_PIX_FMT_NONE;
}

// 'reduced' made a writable frame of 'format' and 'width' x 'height'; false
// when no memory is left.
bool prepareFrame(AVFrame *reduced, AVPixelFormat format, int width, int height)
{
    if (reduced->width != width || reduced->height != height || reduced->format != format) {
        av_frame_unref(reduced);
        reduced->format = format;
        reduced->width = width;
        reduced->height = height;
        if (av_frame_get_buffer(reduced, 0) < 0) {
            av_frame_unref(reduced);
            return false;
        }
    }
    return av_frame_make_writable(reduced) >= 0;
}

int shiftedUp(int length, int shift)
{
    return -((-length) >> shift);
}

} // namespace

PictureReduction::PictureReduction() : result(av_frame_alloc())
{
}

PictureReduction::~PictureReduction()
{
    av_frame_free(&result);
}

const AVFrame *PictureReduction::reduced(const AVFrame *frame, const QSize &size)
{
    const double ratioAcross = double(frame->width) / std::max(1, size.width());
    const double ratioDown = double(frame->height) / std::max(1, size.height());
    const AVPixelFormat format = reducedFormat(AVPixelFormat(frame->format));
    if (!result || size.isEmpty() || ratioAcross < 1 || ratioDown < 1 || (ratioAcross < 2 && ratioDown < 2)
        || format == AV_PIX_FMT_NONE)
        return frame;
    const AVPixFmtDescriptor *layout = av_pix_fmt_desc_get(AVPixelFormat(frame->format));
    const bool repeatLastRow = layout->log2_chroma_h == 1 && size.height() % 2;
    if (!prepareFrame(result, format, size.width(), size.height() + (repeatLastRow ? 1 : 0)))
        return frame;
    const int depth = layout->comp[0].depth;
    const float scale = std::ldexp(1.0f, 8 - depth);
    for (int plane = 0; plane < 3; ++plane) {
        const int shiftAcross = plane ? layout->log2_chroma_w : 0;
        const int shiftDown = plane ? layout->log2_chroma_h : 0;
        const SourcePlane source{frame->data[plane], frame->linesize[plane], shiftedUp(frame->width, shiftAcross),
                                 shiftedUp(frame->height, shiftDown)};
        const TargetPlane target{result->data[plane], result->linesize[plane], shiftedUp(size.width(), shiftAcross),
                                 shiftedUp(size.height(), shiftDown)};
        if (depth > 8)
            reducePlane<uint16_t>(source, target, ratioAcross, ratioDown, scale);
        else
            reducePlane<uint8_t>(source, target, ratioAcross, ratioDown, scale);
    }
    if (repeatLastRow)
        std::memcpy(result->data[0] + ptrdiff_t(size.height()) * result->linesize[0],
                    result->data[0] + ptrdiff_t(size.height() - 1) * result->linesize[0], size_t(size.width()));
    return result;
}
