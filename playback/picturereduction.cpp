#include "playback/picturereduction.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixdesc.h>
}

namespace {

// The pass across a row multiplies 15-bit means by weights that add up to
// 1 << acrossBits, as signed 16-bit numbers with 32-bit sums.
constexpr int acrossBits = 8;
// The pass down the columns multiplies samples scaled to 16 bits by weights
// that add up to 'downWhole', keeping the upper half of each product: the
// weighted mean stays a 16-bit number at every step.
constexpr int downWhole = 0xffff;
// The column means between the two passes: samples of any depth as 15-bit values.
constexpr int columnBits = 15;
// The taps of one target sample are stored in blocks of this many.
constexpr int tapBlock = 8;

// The taps for reducing 'sourceLength' samples to 'targetLength', each target
// sample covering 'ratio' source samples, with weights adding up to 'whole'.
AreaTaps areaTaps(int sourceLength, int targetLength, double ratio, int whole)
{
    AreaTaps taps;
    taps.sourceLength = sourceLength;
    taps.targetLength = targetLength;
    taps.ratio = ratio;
    taps.whole = whole;
    taps.count = std::min(sourceLength, int(std::ceil(ratio)) + 1);
    taps.stride = (taps.count + tapBlock - 1) / tapBlock * tapBlock;
    taps.first.resize(size_t(targetLength));
    taps.weights.assign(size_t(targetLength) * size_t(taps.stride), 0);
    for (int index = 0; index < targetLength; ++index) {
        // The last chroma sample of an odd length may reach past the source: it
        // keeps a stretch of at least one sample at the source's end.
        const double end = std::min((index + 1) * ratio, double(sourceLength));
        const double start = std::min(index * ratio, end - 1);
        const int first = std::min(int(start), sourceLength - taps.count);
        const int last = std::min(sourceLength, int(std::ceil(end)));
        taps.first[size_t(index)] = first;
        uint16_t *weights = &taps.weights[size_t(index) * size_t(taps.stride)];
        // Rounded as running totals, so that the weights add up to the whole exactly.
        double covered = 0;
        int given = 0;
        for (int sample = int(start); sample < last; ++sample) {
            covered += (std::min(end, sample + 1.0) - std::max(start, double(sample))) / (end - start);
            const int upTo = std::min(int(std::lround(covered * whole)), whole);
            weights[sample - first] = uint16_t(upTo - given);
            given = upTo;
        }
    }
    return taps;
}

// 'kept' when it was made for these lengths, else made again for them.
const AreaTaps &keptTaps(AreaTaps &kept, int sourceLength, int targetLength, double ratio, int whole)
{
    if (kept.sourceLength != sourceLength || kept.targetLength != targetLength || kept.ratio != ratio
        || kept.whole != whole)
        kept = areaTaps(sourceLength, targetLength, ratio, whole);
    return kept;
}

struct SourcePlane {
    const uint8_t *data;
    int stride;
    int width;
    int height;
    int depth;
};

struct TargetPlane {
    uint8_t *data;
    int stride;
    int width;
    int height;
};

// A source row that counts towards a target row, and its weight.
struct RowTap {
    const uint8_t *line;
    uint16_t weight;
};

// The rows of 'source' that make target row 'y', those that count nothing left out.
void rowTaps(const SourcePlane &source, const AreaTaps &down, int y, std::vector<RowTap> &taps)
{
    taps.clear();
    const uint16_t *weights = &down.weights[size_t(y) * size_t(down.stride)];
    for (int tap = 0; tap < down.count; ++tap)
        if (weights[tap])
            taps.push_back({source.data + ptrdiff_t(down.first[size_t(y)] + tap) * source.stride, weights[tap]});
}

// The loops below are plain ones that the compiler vectorises; on x86-64 it
// makes them a second time for AVX2, taken where the processor has it. Not in a
// ThreadSanitizer build: the loader calls the function that picks the version
// before the sanitizer has started, and in a program linked with this library
// that function, instrumented, crashes the program as it is loaded.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__SANITIZE_THREAD__)
#define VECTORISED_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define VECTORISED_FOR_AVX2
#endif

// Adds an 8-bit row, its samples scaled to 16 bits, times 'weight' (the upper
// half of each product) into 'sums'.
VECTORISED_FOR_AVX2 void addRow(const uint8_t *line, uint16_t weight, int width, uint16_t *sums)
{
    for (int x = 0; x < width; ++x)
        sums[x] = uint16_t(sums[x] + ((uint32_t(line[x] << 8) * weight) >> 16));
}

// Adds a row of wider samples, scaled to 16 bits by multiplying them by
// 'scale', times 'weight' (the upper half of each product) into 'sums'.
VECTORISED_FOR_AVX2 void addRow(const uint16_t *line, uint16_t scale, uint16_t weight, int width, uint16_t *sums)
{
    for (int x = 0; x < width; ++x) {
        const uint16_t sample = uint16_t(line[x] * scale);
        sums[x] = uint16_t(sums[x] + ((uint32_t(sample) * weight) >> 16));
    }
}

// 16-bit sums as 15-bit means.
VECTORISED_FOR_AVX2 void halve(const uint16_t *sums, int width, int16_t *columns)
{
    for (int x = 0; x < width; ++x)
        columns[x] = int16_t(sums[x] >> 1);
}

// Averages the rows in 'taps' down each column into 'columns' as 15-bit means,
// adding one whole row into the sums after another: reading the rows in turn
// keeps the reads in step with the processor's prefetching.
template <typename Sample>
void averageDown(const std::vector<RowTap> &taps, int width, int depth, std::vector<uint16_t> &sums,
                 int16_t *columns)
{
    static_assert(16 - columnBits == 1, "the sums are halved into the column means");
    std::fill_n(sums.begin(), width, uint16_t(0));
    for (const RowTap &tap : taps)
        if constexpr (sizeof(Sample) == 1)
            addRow(tap.line, tap.weight, width, sums.data());
        else
            addRow(reinterpret_cast<const uint16_t *>(tap.line), uint16_t(1 << (16 - depth)), tap.weight, width,
                   sums.data());
    halve(sums.data(), width, columns);
}

// A weighted sum of 15-bit means as an 8-bit sample, rounded.
uint8_t roundedSample(int32_t sum)
{
    constexpr int shift = acrossBits + columnBits - 8;
    return uint8_t(std::min((sum + (1 << (shift - 1))) >> shift, 255));
}

// Target sample 'x' of a row, averaged across 'columns'.
uint8_t averagedAcross(const int16_t *columns, const AreaTaps &across, int x)
{
    const int16_t *in = columns + across.first[size_t(x)];
    const uint16_t *weights = &across.weights[size_t(x) * size_t(across.stride)];
    int32_t sum = 0;
    for (int tap = 0; tap < across.count; ++tap)
        sum += int32_t(weights[tap]) * in[tap];
    return roundedSample(sum);
}

#ifdef __SSE2__
// The weighted sums of target samples 'x' to 'x' + 3: each multiplies its
// blocks of taps with the columns from its first one, adding pairs of
// products into four partial sums, which are then added up across.
__m128i sumsAcrossFour(const int16_t *columns, const AreaTaps &across, int x)
{
    __m128i partial[4];
    for (int index = 0; index < 4; ++index) {
        const int16_t *in = columns + across.first[size_t(x + index)];
        const uint16_t *weights = &across.weights[size_t(x + index) * size_t(across.stride)];
        __m128i sum = _mm_setzero_si128();
        for (int tap = 0; tap < across.stride; tap += tapBlock)
            sum = _mm_add_epi32(sum, _mm_madd_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(in + tap)),
                                                    _mm_loadu_si128(reinterpret_cast<const __m128i *>(weights + tap))));
        partial[index] = sum;
    }
    const __m128i firstTwo = _mm_add_epi32(_mm_unpacklo_epi32(partial[0], partial[1]),
                                           _mm_unpackhi_epi32(partial[0], partial[1]));
    const __m128i lastTwo = _mm_add_epi32(_mm_unpacklo_epi32(partial[2], partial[3]),
                                          _mm_unpackhi_epi32(partial[2], partial[3]));
    return _mm_add_epi32(_mm_unpacklo_epi64(firstTwo, lastTwo), _mm_unpackhi_epi64(firstTwo, lastTwo));
}

// Target samples eight at a time; returns where the rest of the row starts.
int averageAcrossInEights(const int16_t *columns, const AreaTaps &across, uint8_t *out, int width)
{
    constexpr int shift = acrossBits + columnBits - 8;
    const __m128i half = _mm_set1_epi32(1 << (shift - 1));
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        const __m128i low = _mm_srai_epi32(_mm_add_epi32(sumsAcrossFour(columns, across, x), half), shift);
        const __m128i high = _mm_srai_epi32(_mm_add_epi32(sumsAcrossFour(columns, across, x + 4), half), shift);
        const __m128i words = _mm_packs_epi32(low, high);
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + x), _mm_packus_epi16(words, words));
    }
    return x;
}
#else
int averageAcrossInEights(const int16_t *, const AreaTaps &, uint8_t *, int)
{
    return 0;
}
#endif

// Averages 'columns' across into the 8-bit row 'out' of 'width' samples.
void averageAcross(const int16_t *columns, const AreaTaps &across, uint8_t *out, int width)
{
    for (int x = averageAcrossInEights(columns, across, out, width); x < width; ++x)
        out[x] = averagedAcross(columns, across, x);
}

// Averages 'source' down into 'target', first down each column into one row
// of means, then across it.
template <typename Sample>
void reducePlane(const SourcePlane &source, const TargetPlane &target, const AreaTaps &across, const AreaTaps &down)
{
    std::vector<RowTap> taps;
    taps.reserve(size_t(down.count));
    std::vector<uint16_t> sums(size_t(source.width));
    // Room for a whole block of taps from the last first tap on, read as nothing.
    std::vector<int16_t> columns(size_t(source.width + across.stride), 0);
    for (int y = 0; y < target.height; ++y) {
        rowTaps(source, down, y, taps);
        averageDown<Sample>(taps, source.width, source.depth, sums, columns.data());
        averageAcross(columns.data(), across, target.data + ptrdiff_t(y) * target.stride, target.width);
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
                                 shiftedUp(frame->height, shiftDown), depth};
        const TargetPlane target{result->data[plane], result->linesize[plane], shiftedUp(size.width(), shiftAcross),
                                 shiftedUp(size.height(), shiftDown)};
        PlaneTaps &taps = planeTaps[size_t(plane)];
        const AreaTaps &across = keptTaps(taps.across, source.width, target.width, ratioAcross, 1 << acrossBits);
        const AreaTaps &down = keptTaps(taps.down, source.height, target.height, ratioDown, downWhole);
        if (depth > 8)
            reducePlane<uint16_t>(source, target, across, down);
        else
            reducePlane<uint8_t>(source, target, across, down);
    }
    if (repeatLastRow)
        std::memcpy(result->data[0] + ptrdiff_t(size.height()) * result->linesize[0],
                    result->data[0] + ptrdiff_t(size.height() - 1) * result->linesize[0], size_t(size.width()));
    return result;
}
