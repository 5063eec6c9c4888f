// Pictures for the host: the letterbox rectangle, the colour adjustment, and
// bitmap subtitles blended into 4:2:0 pictures.
#include "player/pictureimage.h"
#include "player/subtitleblend.h"

#include <QTest>

#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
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

    void colourDetails_data()
    {
        QTest::addColumn<int>("saturation");
        QTest::addColumn<int>("contrast");
        QTest::addColumn<int>("brightness");
        QTest::addColumn<int>("expectedSaturation");
        QTest::addColumn<int>("expectedContrast");
        QTest::addColumn<int>("expectedBrightness");
        QTest::newRow("unchanged") << 0 << 0 << 0 << 65536 << 65536 << 0;
        QTest::newRow("limits") << -100 << -99 << 100 << 0 << 655 << 65536;
        QTest::newRow("halves round toward zero") << 50 << 50 << -50 << 98304 << 98304 << -32767;
        QTest::newRow("out of range keeps the scaler's") << 101 << 65536 << -101 << 7 << 8 << 9;
    }
    void colourDetails()
    {
        QFETCH(int, saturation);
        QFETCH(int, contrast);
        QFETCH(int, brightness);
        const ColourDetails details = adjustedColourDetails({saturation, contrast, brightness}, {9, 8, 7});
        QTEST(details.saturation, "expectedSaturation");
        QTEST(details.contrast, "expectedContrast");
        QTEST(details.brightness, "expectedBrightness");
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
#include "test_player_pictures.moc"
