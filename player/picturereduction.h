#pragma once
// The first step of a large downscale: a decoded picture averaged down to the
// size it is shown at, each sample of the result the mean of the stretch of
// source samples it covers, as 8-bit planes of the same chroma layout. The
// scaler then only converts colours, on its fast path for pictures of that
// layout, instead of running a long filter over every source line.
#include <QSize>

struct AVFrame;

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
    AVFrame *result;
};
