#include "player/picturereduction.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
}

namespace {

constexpr int weightBits = 8;

// The taps for reducing 'sourceLength' samples to 'targetLength', each target
// sample covering 'ratio' source samples.
AreaTaps areaTaps(int sourceLength, int targetLength, double ratio)
{
    AreaTaps taps;
    taps.sourceLength = sourceLength;
    taps.targetLength = targetLength;
    taps.ratio = ratio;
    taps.count = std::min(sourceLength, int(std::ceil(ratio)) + 1);
    taps.first.resize(size_t(targetLength));
    taps.weights.assign(size_t(targetLength) * size_t(taps.count), 0);
    constexpr int whole = 1 << weightBits;
    for (int index = 0; index < targetLength; ++index) {
        // The last chroma sample of an odd length may reach past the source: it
        // keeps a stretch of at least one sample at the source's end.
        const double end = std::min((index + 1) * ratio, double(sourceLength));
        const double start = std::min(index * ratio, end - 1);
        const int first = std::min(int(start), sourceLength - taps.count);
        const int last = std::min(sourceLength, int(std::ceil(end)));
        taps.first[size_t(index)] = first;
        // Rounded as running totals, so that the weights add up to the whole exactly.
        double covered = 0;
        int given = 0;
        for (int sample = int(start); sample < last; ++sample) {
            covered += (std::min(end, sample + 1.0) - std::max(start, double(sample))) / (end - start);
            const int upTo = std::min(int(std::lround(covered * whole)), whole);
            taps.weights[size_t(sample - first) * size_t(targetLength) + size_t(index)] = uint16_t(upTo - given);
            given = upTo;
        }
    }
    return taps;
}

// 'kept' when it was made for these lengths, else made again for them.
const AreaTaps &keptTaps(AreaTaps &kept, int sourceLength, int targetLength, double ratio)
{
    if (kept.sourceLength != sourceLength || kept.targetLength != targetLength || kept.ratio != ratio)
        kept = areaTaps(sourceLength, targetLength, ratio);
    return kept;
}

// The type of the sums down a column: weights adding up to 1 << weightBits
// keep the sums of 8-bit samples within 16 bits and those of wider ones within
// 24; the sums across a row of them, within 32.
template <typename Sample>
using ColumnSum = std::conditional_t<sizeof(Sample) == 1, uint16_t, uint32_t>;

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

// Averages 'source' of 'depth' bits down into 'target', first down each column
// into one row of sums, then across it, in integers the compiler can run
// several samples at a time through.
template <typename Sample>
void reducePlane(const SourcePlane &source, const TargetPlane &target, const AreaTaps &across, const AreaTaps &down,
                 int depth)
{
    using Sum = ColumnSum<Sample>;
    std::vector<Sum> sums(size_t(source.width));
    std::vector<uint32_t> rowSums(size_t(target.width));
    Sum *column = sums.data();
    uint32_t *row = rowSums.data();
    const int shift = 2 * weightBits + depth - 8;
    for (int y = 0; y < target.height; ++y) {
        bool started = false;
        for (int tap = 0; tap < down.count; ++tap) {
            const Sum weight = down.weights[size_t(tap) * size_t(target.height) + size_t(y)];
            if (weight == 0)
                continue;
            const auto *line = reinterpret_cast<const Sample *>(
                source.data + ptrdiff_t(down.first[size_t(y)] + tap) * source.stride);
            if (started)
                for (int x = 0; x < source.width; ++x)
                    column[x] = Sum(column[x] + weight * Sum(line[x]));
            else
                for (int x = 0; x < source.width; ++x)
                    column[x] = Sum(weight * Sum(line[x]));
            started = true;
        }
        // Tap by tap along the whole row: long loops of independent sums.
        std::fill(rowSums.begin(), rowSums.end(), 0);
        for (int tap = 0; tap < across.count; ++tap) {
            const uint16_t *weights = &across.weights[size_t(tap) * size_t(target.width)];
            const Sum *in = column + tap;
            for (int x = 0; x < target.width; ++x)
                row[x] += weights[x] * uint32_t(in[across.first[size_t(x)]]);
        }
        uint8_t *out = target.data + ptrdiff_t(y) * target.stride;
        for (int x = 0; x < target.width; ++x)
            out[x] = uint8_t(std::min((row[x] >> shift) + ((row[x] >> (shift - 1)) & 1), 255u));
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
    for (int plane = 0; plane < 3; ++plane) {
        const int shiftAcross = plane ? layout->log2_chroma_w : 0;
        const int shiftDown = plane ? layout->log2_chroma_h : 0;
        const SourcePlane source{frame->data[plane], frame->linesize[plane], shiftedUp(frame->width, shiftAcross),
                                 shiftedUp(frame->height, shiftDown)};
        const TargetPlane target{result->data[plane], result->linesize[plane], shiftedUp(size.width(), shiftAcross),
                                 shiftedUp(size.height(), shiftDown)};
        PlaneTaps &taps = planeTaps[size_t(plane)];
        const AreaTaps &across = keptTaps(taps.across, source.width, target.width, ratioAcross);
        const AreaTaps &down = keptTaps(taps.down, source.height, target.height, ratioDown);
        if (depth > 8)
            reducePlane<uint16_t>(source, target, across, down, depth);
        else
            reducePlane<uint8_t>(source, target, across, down, depth);
    }
    if (repeatLastRow)
        std::memcpy(result->data[0] + ptrdiff_t(size.height()) * result->linesize[0],
                    result->data[0] + ptrdiff_t(size.height() - 1) * result->linesize[0], size_t(size.width()));
    return result;
}
