// Pictures for the host: the letterbox rectangle, the colour adjustment, and
// bitmap subtitles blended into 4:2:0 pictures.
#include "playback/pictureimage.h"
#include "playback/picturereduction.h"
#include "playback/subtitleblend.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/display.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

namespace {

// An 8-bit 4:2:0 picture of one grey, with its planes.
struct TestPicture {
    TestPicture(int width, int height, uint8_t value)
        : luma(size_t(width * height), value), u(size_t(width * height / 4), value), v(u)
    {
        picture.planes[0] = luma.data();
        picture.planes[1] = u.data();
        picture.planes[2] = v.data();
        picture.strides[0] = width;
        picture.strides[1] = picture.strides[2] = width / 2;
        picture.width = width;
        picture.height = height;
    }
    int lumaAt(int x, int y) const { return luma[size_t(y * picture.width + x)]; }
    int uAt(int cx, int cy) const { return u[size_t(cy * picture.width / 2 + cx)]; }
    std::vector<uint8_t> luma, u, v;
    YuvPicture picture;
};

// A rectangle of one palette colour (given as YUVA) at x, y of w x h.
struct TestRect {
    TestRect(int x, int y, int w, int h, uint32_t yuva)
        : indices(size_t(w * h), 0), palette{yuva}
    {
        rect.x = x;
        rect.y = y;
        rect.w = w;
        rect.h = h;
        rect.nb_colors = 1;
        rect.type = SUBTITLE_BITMAP;
        rect.data[0] = indices.data();
        rect.linesize[0] = w;
        rect.data[1] = reinterpret_cast<uint8_t *>(palette);
    }
    std::vector<uint8_t> indices;
    uint32_t palette[1];
    AVSubtitleRect rect{};
};

// A decoded picture made here sample by sample, in a planar YUV format of 8
// to 16 bits.
struct DecodedPicture {
    DecodedPicture(const QSize &size, AVPixelFormat format) : layout(av_pix_fmt_desc_get(format))
    {
        frame->format = format;
        frame->width = size.width();
        frame->height = size.height();
        av_frame_get_buffer(frame, 0);
    }
    DecodedPicture(const DecodedPicture &) = delete;
    DecodedPicture &operator=(const DecodedPicture &) = delete;
    ~DecodedPicture() { av_frame_free(&frame); }
    int planeWidth(int plane) const { return AV_CEIL_RSHIFT(frame->width, plane ? layout->log2_chroma_w : 0); }
    int planeHeight(int plane) const { return AV_CEIL_RSHIFT(frame->height, plane ? layout->log2_chroma_h : 0); }
    bool wide() const { return layout->comp[0].depth > 8; }
    // One step of the 8-bit scale in the picture's depth.
    int level() const { return 1 << (layout->comp[0].depth - 8); }
    void setSample(int plane, int x, int y, int value)
    {
        uint8_t *row = frame->data[plane] + y * frame->linesize[plane];
        if (wide())
            reinterpret_cast<uint16_t *>(row)[x] = uint16_t(value);
        else
            row[x] = uint8_t(value);
    }
    int sample(int plane, int x, int y) const
    {
        const uint8_t *row = frame->data[plane] + y * frame->linesize[plane];
        return wide() ? reinterpret_cast<const uint16_t *>(row)[x] : row[x];
    }
    // Sets every sample of 'plane' to value(x, y), row by row.
    template <typename Value> void fillPlane(int plane, Value value)
    {
        for (int y = 0; y < planeHeight(plane); ++y)
            for (int x = 0; x < planeWidth(plane); ++x)
                setSample(plane, x, y, value(x, y));
    }
    const AVPixFmtDescriptor *layout;
    AVFrame *frame = av_frame_alloc();
};

// A decoded picture in a planar YUV format of 8 to 16 bits: dark grey, with a white
// block at 'block' (stored pixels).
struct MarkedFrame : DecodedPicture {
    MarkedFrame(const QSize &size, AVPixelFormat format, const QRect &block) : DecodedPicture(size, format)
    {
        fillPlane(0, [&](int x, int y) { return (block.contains(x, y) ? 235 : 60) * level(); });
        for (int plane = 1; plane < 3; ++plane)
            fillPlane(plane, [&](int, int) { return 128 * level(); });
    }
};

// A picture whose luma is a checker of single pixels, dark and light, and
// whose chroma is one value: averaged down, every luma sample lies half way.
struct CheckerFrame : DecodedPicture {
    CheckerFrame(const QSize &size, AVPixelFormat format) : DecodedPicture(size, format)
    {
        fillPlane(0, [&](int x, int y) { return ((x + y) % 2 ? 235 : 16) * level(); });
        for (int plane = 1; plane < 3; ++plane)
            fillPlane(plane, [&](int, int) { return chroma * level(); });
    }
    static constexpr int chroma = 100;
};

// The stretch of source samples a target sample covers along one direction,
// as a mean over an area counts them: the last one of an odd chroma length
// may reach past the source, and keeps a stretch of one sample at its end.
struct AreaSpan {
    AreaSpan(int length, double ratio) : length(length), ratio(ratio) {}
    double start(int index) const { return std::min(index * ratio, end(index) - 1); }
    double end(int index) const { return std::min((index + 1) * ratio, double(length)); }
    // How much of source sample 'sample' lies in the stretch of target sample 'index'.
    double share(int index, int sample) const
    {
        return std::max(0.0, std::min(end(index), sample + 1.0) - std::max(start(index), double(sample)));
    }
    int length;
    double ratio;
};

// A picture of samples that change from one to the next without a pattern, so
// that a sample taken from the wrong place or weighed wrongly shows.
struct NoiseFrame : DecodedPicture {
    NoiseFrame(const QSize &size, AVPixelFormat format) : DecodedPicture(size, format)
    {
        uint32_t seed = 12345;
        for (int plane = 0; plane < 3; ++plane)
            fillPlane(plane, [&](int, int) {
                seed = seed * 1664525 + 1013904223;
                return int(seed >> (32 - layout->comp[0].depth));
            });
    }
    // The mean of the area target sample 'x', 'y' covers, on the 8-bit scale.
    double areaMean(int plane, const AreaSpan &across, int x, const AreaSpan &down, int y) const
    {
        double sum = 0;
        double weight = 0;
        for (int row = int(down.start(y)); row < std::min(down.length, int(std::ceil(down.end(y)))); ++row)
            for (int column = int(across.start(x)); column < std::min(across.length, int(std::ceil(across.end(x))));
                 ++column) {
                const double share = down.share(y, row) * across.share(x, column);
                sum += share * sample(plane, column, row);
                weight += share;
            }
        return sum / weight / level();
    }
};

} // namespace

class PlayerPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void letterbox_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRectF>("expected");
        QTest::newRow("1280 x 720") << QSize(1280, 720) << QRectF(16, 97, 344, 193);
        QTest::newRow("720 x 576") << QSize(720, 576) << QRectF(27, 65, 322, 258);
        QTest::newRow("400 x 400") << QSize(400, 400) << QRectF(59, 65, 258, 258);
        QTest::newRow("the area's own shape keeps the rectangle") << QSize(688, 516) << QRectF(1, 2, 3, 4);
        QTest::newRow("no picture keeps the rectangle") << QSize() << QRectF(1, 2, 3, 4);
    }
    void letterbox()
    {
        QFETCH(QSize, picture);
        QFETCH(QRectF, expected);
        QCOMPARE(letterboxRect(QRectF(16, 65, 344, 258), picture, QRectF(1, 2, 3, 4)), expected);
    }

    // The edit dialog renders its pictures at the size they are drawn at in
    // its 344 x 258 areas, never larger than the picture, never empty.
    void dialogPictureSize_data()
    {
        QTest::addColumn<QSize>("source");
        QTest::addColumn<QSize>("rendered");
        QTest::newRow("1080p") << QSize(1920, 1080) << QSize(344, 193);
        QTest::newRow("720 x 576") << QSize(720, 576) << QSize(322, 258);
        QTest::newRow("upright phone picture") << QSize(360, 640) << QSize(145, 258);
        QTest::newRow("smaller than the area: its own size") << QSize(320, 240) << QSize(320, 240);
        QTest::newRow("a little larger: the size drawn") << QSize(400, 200) << QSize(344, 172);
        QTest::newRow("taller than the area, narrower than a pixel there") << QSize(2, 4000) << QSize(1, 258);
    }
    void dialogPictureSize()
    {
        QFETCH(QSize, source);
        QTEST(::dialogPictureSize(source, QSize(344, 258)), "rendered");
    }

    // Pictures converted in one step to the main preview's area of 395 x 351:
    // the image is the area, the picture letterboxed in it upright and in its
    // proportions, its top left corner (the white block) where it belongs.
    void shownImageFitsTheArea_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<int>("format");
        QTest::addColumn<double>("sampleAspect");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<QRect>("block");      // stored pixels: the upright picture's top left
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QRect>("expected");   // where the picture lands
        const QSize area(395, 351);
        const int eightBit = AV_PIX_FMT_YUV420P;
        const int tenBit = AV_PIX_FMT_YUV420P10LE;
        QTest::newRow("1080p") << QSize(1920, 1080) << eightBit << 1.0 << 0 << QRect(0, 0, 240, 240) << area
                               << QRect(0, 64, 395, 222);
        QTest::newRow("1080p 10-bit") << QSize(1920, 1080) << tenBit << 1.0 << 0 << QRect(0, 0, 240, 240) << area
                                      << QRect(0, 64, 395, 222);
        QTest::newRow("odd size") << QSize(333, 177) << eightBit << 1.0 << 0 << QRect(0, 0, 60, 60) << area
                                  << QRect(0, 70, 395, 210);
        QTest::newRow("4:2:2 10-bit") << QSize(1920, 1080) << int(AV_PIX_FMT_YUV422P10LE) << 1.0 << 0
                                      << QRect(0, 0, 240, 240) << area << QRect(0, 64, 395, 222);
        QTest::newRow("4:4:4") << QSize(1920, 1080) << int(AV_PIX_FMT_YUV444P) << 1.0 << 0 << QRect(0, 0, 240, 240)
                               << area << QRect(0, 64, 395, 222);
        QTest::newRow("PAL 16:15 pixels shows 4:3") << QSize(720, 576) << eightBit << 16.0 / 15 << 0
                                                    << QRect(0, 0, 100, 100) << area << QRect(0, 27, 395, 296);
        QTest::newRow("DVD 32:27 pixels shows 16:9") << QSize(720, 480) << tenBit << 32.0 / 27 << 0
                                                     << QRect(0, 0, 100, 100) << area << QRect(0, 64, 395, 222);
        QTest::newRow("narrower than the area: full height") << QSize(400, 400) << eightBit << 1.0 << 0
                                                             << QRect(0, 0, 60, 60) << area << QRect(22, 0, 351, 351);
        QTest::newRow("turned 90") << QSize(1920, 1080) << eightBit << 1.0 << 90 << QRect(0, 840, 240, 240) << area
                                   << QRect(99, 0, 197, 351);
        QTest::newRow("turned 180") << QSize(1920, 1080) << eightBit << 1.0 << 180 << QRect(1680, 840, 240, 240)
                                    << area << QRect(0, 64, 395, 222);
        QTest::newRow("turned 270, 10-bit") << QSize(1920, 1080) << tenBit << 1.0 << 270 << QRect(1680, 0, 240, 240)
                                            << area << QRect(99, 0, 197, 351);
        QTest::newRow("no area: the full shown size") << QSize(720, 576) << eightBit << 16.0 / 15 << 90
                                                      << QRect(0, 476, 100, 100) << QSize() << QRect(0, 0, 576, 768);
    }
    void shownImageFitsTheArea()
    {
        QFETCH(QSize, stored);
        QFETCH(int, format);
        QFETCH(double, sampleAspect);
        QFETCH(int, rotation);
        QFETCH(QRect, block);
        QFETCH(QSize, area);
        QFETCH(QRect, expected);
        const MarkedFrame source(stored, AVPixelFormat(format), block);
        QImage image;
        PictureConverter converter;
        QVERIFY(renderShownImage(source.frame, PictureShape{rotation, sampleAspect}, area, image, converter));
        QCOMPARE(image.size(), area.isEmpty() ? expected.size() : area);
        QCOMPARE(letterboxInArea(image.size(), shownPictureSize(stored, PictureShape{rotation, sampleAspect})), expected);
        const auto grey = [&](int x, int y) { return qGray(image.pixel(x, y)); };
        QVERIFY(grey(expected.left() + 4, expected.top() + 4) > 200);         // the upright top left
        QVERIFY(grey(expected.right() - 4, expected.bottom() - 4) > 20);      // the picture reaches its far corner
        QVERIFY(grey(expected.right() - 4, expected.bottom() - 4) < 120);
        if (expected.top() > 0)
            QCOMPARE(image.pixel(expected.center().x(), expected.top() - 1), qRgb(0, 0, 0));
        if (expected.bottom() < image.height() - 1)
            QCOMPARE(image.pixel(expected.center().x(), expected.bottom() + 1), qRgb(0, 0, 0));
        if (expected.left() > 0)
            QCOMPARE(image.pixel(expected.left() - 1, expected.center().y()), qRgb(0, 0, 0));
    }

    // Pictures much larger than shown are averaged down to the shown size as
    // 8-bit planes of their chroma layout; anything else is left to the scaler.
    void reductionAveragesDownToTheShownSize_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<int>("reducedFormat"); // none: the picture is left as it is
        QTest::addColumn<int>("reducedHeight");
        const QSize area16x9(395, 222);
        QTest::newRow("1080p") << int(AV_PIX_FMT_YUV420P) << QSize(1920, 1080) << area16x9
                               << int(AV_PIX_FMT_YUV420P) << 222;
        QTest::newRow("10-bit becomes 8-bit") << int(AV_PIX_FMT_YUV420P10LE) << QSize(3840, 2160) << area16x9
                                              << int(AV_PIX_FMT_YUV420P) << 222;
        QTest::newRow("odd height: the last row repeated") << int(AV_PIX_FMT_YUV420P) << QSize(1920, 1080)
                                                           << QSize(351, 197) << int(AV_PIX_FMT_YUV420P) << 198;
        QTest::newRow("full range stays full range") << int(AV_PIX_FMT_YUVJ420P) << QSize(1280, 720)
                                                     << QSize(320, 180) << int(AV_PIX_FMT_YUVJ420P) << 180;
        QTest::newRow("16-bit") << int(AV_PIX_FMT_YUV420P16LE) << QSize(1920, 1080) << area16x9
                                << int(AV_PIX_FMT_YUV420P) << 222;
        QTest::newRow("4:2:2, 10-bit") << int(AV_PIX_FMT_YUV422P10LE) << QSize(1920, 1080) << area16x9
                                       << int(AV_PIX_FMT_YUV422P) << 222;
        QTest::newRow("4:4:4, odd sizes") << int(AV_PIX_FMT_YUV444P) << QSize(333, 177) << QSize(101, 53)
                                          << int(AV_PIX_FMT_YUV444P) << 53;
        QTest::newRow("less than half as large: left") << int(AV_PIX_FMT_YUV420P) << QSize(720, 576)
                                                       << QSize(395, 296) << int(AV_PIX_FMT_NONE) << 0;
        QTest::newRow("shown taller than stored: left") << int(AV_PIX_FMT_YUV420P) << QSize(1920, 1080)
                                                        << QSize(395, 1200) << int(AV_PIX_FMT_NONE) << 0;
        QTest::newRow("semi-planar: left") << int(AV_PIX_FMT_NV12) << QSize(1920, 1080) << area16x9
                                           << int(AV_PIX_FMT_NONE) << 0;
        QTest::newRow("big-endian: left") << int(AV_PIX_FMT_YUV420P10BE) << QSize(1920, 1080) << area16x9
                                          << int(AV_PIX_FMT_NONE) << 0;
        QTest::newRow("RGB planes: left") << int(AV_PIX_FMT_GBRP) << QSize(1920, 1080) << area16x9
                                          << int(AV_PIX_FMT_NONE) << 0;
    }
    void reductionAveragesDownToTheShownSize()
    {
        QFETCH(int, format);
        QFETCH(QSize, stored);
        QFETCH(QSize, shown);
        QFETCH(int, reducedFormat);
        QFETCH(int, reducedHeight);
        PictureReduction reduction;
        if (reducedFormat == AV_PIX_FMT_NONE) {
            AVFrame *frame = av_frame_alloc();
            frame->format = format;
            frame->width = stored.width();
            frame->height = stored.height();
            QCOMPARE(av_frame_get_buffer(frame, 0), 0);
            QCOMPARE(reduction.reduced(frame, shown), frame);
            av_frame_free(&frame);
            return;
        }
        const CheckerFrame source(stored, AVPixelFormat(format));
        // A picture reduced to another size before must not change what comes out.
        reduction.reduced(source.frame, shown / 2);
        const AVFrame *reduced = reduction.reduced(source.frame, shown);
        QCOMPARE(reduced->format, reducedFormat);
        QCOMPARE(QSize(reduced->width, reduced->height), QSize(shown.width(), reducedHeight));
        const AVPixFmtDescriptor *layout = av_pix_fmt_desc_get(AVPixelFormat(reducedFormat));
        for (int plane = 0; plane < 3; ++plane) {
            const int width = plane ? AV_CEIL_RSHIFT(shown.width(), layout->log2_chroma_w) : shown.width();
            const int height = plane ? AV_CEIL_RSHIFT(shown.height(), layout->log2_chroma_h) : reducedHeight;
            for (int y = 0; y < height; ++y) {
                const uint8_t *row = reduced->data[plane] + y * reduced->linesize[plane];
                for (int x = 0; x < width; ++x) {
                    if (plane)
                        QCOMPARE(int(row[x]), CheckerFrame::chroma);
                    else
                        QVERIFY2(std::abs(row[x] - 126) <= 12, qPrintable(QString("luma %1 at %2, %3").arg(row[x]).arg(x).arg(y)));
                }
            }
        }
    }

    // Every reduced sample is the mean of the source area it covers, within a
    // level and a half (the weights are whole 256ths, and noise of the full
    // range shows each rounding): rows of any length (whole groups of eight
    // samples and the rest), stretches of more than eight samples, 8 and 10 bits.
    void reductionMatchesTheAreaMean_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("1080p") << int(AV_PIX_FMT_YUV420P) << QSize(1920, 1080) << QSize(395, 222);
        QTest::newRow("2160p 10-bit: stretches of ten samples") << int(AV_PIX_FMT_YUV420P10LE) << QSize(3840, 2160)
                                                               << QSize(395, 222);
        QTest::newRow("rows shorter than eight") << int(AV_PIX_FMT_YUV420P) << QSize(70, 50) << QSize(7, 5);
        QTest::newRow("rows of exactly eight") << int(AV_PIX_FMT_YUV444P10LE) << QSize(64, 64) << QSize(8, 8);
        QTest::newRow("odd sizes, stretches of thirty") << int(AV_PIX_FMT_YUV420P) << QSize(1001, 333) << QSize(33, 11);
    }
    void reductionMatchesTheAreaMean()
    {
        QFETCH(int, format);
        QFETCH(QSize, stored);
        QFETCH(QSize, shown);
        const NoiseFrame source(stored, AVPixelFormat(format));
        PictureReduction reduction;
        const AVFrame *reduced = reduction.reduced(source.frame, shown);
        QVERIFY(reduced != source.frame);
        const AVPixFmtDescriptor *layout = av_pix_fmt_desc_get(AVPixelFormat(format));
        const double ratioAcross = double(stored.width()) / shown.width();
        const double ratioDown = double(stored.height()) / shown.height();
        for (int plane = 0; plane < 3; ++plane) {
            const int shiftAcross = plane ? layout->log2_chroma_w : 0;
            const int shiftDown = plane ? layout->log2_chroma_h : 0;
            const AreaSpan across(AV_CEIL_RSHIFT(stored.width(), shiftAcross), ratioAcross);
            const AreaSpan down(AV_CEIL_RSHIFT(stored.height(), shiftDown), ratioDown);
            for (int y = 0; y < AV_CEIL_RSHIFT(shown.height(), shiftDown); ++y) {
                const uint8_t *row = reduced->data[plane] + y * reduced->linesize[plane];
                for (int x = 0; x < AV_CEIL_RSHIFT(shown.width(), shiftAcross); ++x) {
                    const double mean = source.areaMean(plane, across, x, down, y);
                    QVERIFY2(std::abs(row[x] - mean) <= 1.5,
                             qPrintable(QString("plane %1 at %2, %3: %4, the mean is %5")
                                            .arg(plane).arg(x).arg(y).arg(row[x]).arg(mean)));
                }
            }
        }
    }

    // The turn that shows a stream upright, clockwise: its display matrix
    // (its angle counter-clockwise, as ffprobe reports it), else its "rotate" tag.
    void streamRotation_data()
    {
        QTest::addColumn<bool>("hasMatrix");
        QTest::addColumn<double>("matrixAngle");
        QTest::addColumn<QByteArray>("tag");
        QTest::addColumn<int>("rotation");
        QTest::newRow("phone held upright: -90") << true << -90.0 << QByteArray() << 90;
        QTest::newRow("90") << true << 90.0 << QByteArray() << 270;
        QTest::newRow("180") << true << 180.0 << QByteArray() << 180;
        QTest::newRow("nearly a quarter turn") << true << -89.7 << QByteArray() << 90;
        QTest::newRow("the matrix wins over the tag") << true << 0.0 << QByteArray("90") << 0;
        QTest::newRow("tag only") << false << 0.0 << QByteArray("270") << 270;
        QTest::newRow("neither") << false << 0.0 << QByteArray() << 0;
    }
    void streamRotation()
    {
        QFETCH(bool, hasMatrix);
        QFETCH(double, matrixAngle);
        QFETCH(QByteArray, tag);
        QFETCH(int, rotation);
        int32_t matrix[9];
        av_display_rotation_set(matrix, -matrixAngle); // it takes the turn clockwise
        QCOMPARE(::streamRotation(hasMatrix ? matrix : nullptr, tag.isNull() ? nullptr : tag.constData()), rotation);
    }

    void paletteEntries_data()
    {
        QTest::addColumn<uint>("rgba");
        QTest::addColumn<uint>("yuva");
        QTest::newRow("opaque white") << 0xffffffffu << 0xffeb8080u;
        QTest::newRow("transparent black") << 0x00000000u << 0x00108080u;
        QTest::newRow("half red") << 0x80ff0000u << 0x80515af0u;
    }
    void paletteEntries()
    {
        QFETCH(uint, rgba);
        QTEST(uint(paletteEntryToYuva(rgba)), "yuva");
    }

    void opaqueWhiteGivesLuma235AndNeutralChroma()
    {
        TestPicture picture(8, 6, 100);
        TestRect white(2, 2, 4, 2, paletteEntryToYuva(0xffffffff));
        blendSubtitleRect(picture.picture, white.rect);
        QCOMPARE(picture.lumaAt(2, 2), 235);
        QCOMPARE(picture.lumaAt(5, 3), 235);
        QCOMPARE(picture.lumaAt(1, 2), 100);
        QCOMPARE(picture.lumaAt(2, 4), 100);
        QCOMPARE(picture.uAt(1, 1), 128);
        QCOMPARE(picture.uAt(0, 1), 100);
    }

    void aWideRectangleIsClippedAndMovedIn()
    {
        TestPicture picture(8, 6, 100);
        TestRect wide(5, 0, 20, 1, paletteEntryToYuva(0xffffffff));
        blendSubtitleRect(picture.picture, wide.rect);
        for (int x = 0; x < 8; ++x)
            QCOMPARE(picture.lumaAt(x, 0), 235);
        QCOMPARE(picture.lumaAt(0, 1), 100);
    }

    // A rectangle on odd columns covers two pixels of its edge blocks: their
    // chroma takes a quarter of the alpha sum over two values.
    void oddEdgesBlendTheirHalfBlocks()
    {
        TestPicture picture(8, 6, 100);
        TestRect odd(1, 0, 2, 2, paletteEntryToYuva(0xffffffff));
        blendSubtitleRect(picture.picture, odd.rect);
        const int alpha = (2 * 255) >> 2;
        const int expected = (100 * 2 * (255 - alpha) + 2 * 128 * alpha) / 510;
        QCOMPARE(picture.uAt(0, 0), expected);
        QCOMPARE(picture.uAt(1, 0), expected);
        QCOMPARE(picture.uAt(2, 0), 100);
    }
};

QTEST_APPLESS_MAIN(PlayerPicturesTest)
#include "test_playback_pictures.moc"
