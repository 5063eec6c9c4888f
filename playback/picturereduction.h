#pragma once
// The first step of a large downscale: a decoded picture averaged down to the
// size it is shown at, each sample of the result the mean of the stretch of
// source samples it covers, as 8-bit planes of the same chroma layout. The
// scaler then only converts colours, on its fast path for pictures of that
// layout, instead of running a long filter over every source line.
#include <QSize>

#include <array>
#include <cstdint>
#include <vector>

struct AVFrame;

// Which source samples make each target sample along one direction and how
// much each counts: a target sample is the mean of the stretch of source
// samples it covers, the samples at either end counted by the part of them
// inside it. Every target sample reads the same number of samples (those
// outside its stretch count nothing), which keeps the loops over them regular.
// The weights of one target sample add up to exactly 'whole'.
struct AreaTaps {
    int sourceLength = 0;
    int targetLength = 0;
    double ratio = 0;              // source samples a target sample covers
    int whole = 0;
    int count = 0;                 // source samples read for each target sample
    int stride = 0;                // weights stored for each: 'count', rounded up to whole blocks
    std::vector<int> first;        // the first of them
    // 'stride' weights for each target sample in turn, those past 'count' none.
    std::vector<uint16_t> weights;
};

class PictureReduction {
public:
    PictureReduction();
    PictureReduction(const PictureReduction &) = delete;
    PictureReduction &operator=(const PictureReduction &) = delete;
    ~PictureReduction();

    // 'frame' averaged down to 'size'; for 4:2:0 pictures of odd height one
    // more row repeats the last, as the scaler's fast path takes pairs of rows.
    // 'frame' itself when it is not at least 'size' in both directions and
    // twice as large in one, when it is not planar Y'CbCr of 4:2:0, 4:2:2 or
    // 4:4:4 with 8 to 16 bits a sample in this machine's byte order, or when
    // no memory is left. The result is valid until the next call.
    const AVFrame *reduced(const AVFrame *frame, const QSize &size);

private:
    // The taps of one plane, made again only when its sizes change.
    struct PlaneTaps {
        AreaTaps across;
        AreaTaps down;
    };

    AVFrame *result;
    std::array<PlaneTaps, 3> planeTaps;
};
