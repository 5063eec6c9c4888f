// The visualisation of files without pictures: the spectrum takes its colour
// from each channel (mono from its one channel), the waveform draws the wave.
#include "playback/visualisation.h"

#include <QTest>

#include <cmath>

namespace {

// A tap whose ring holds a 1 kHz tone on the first channel and silence on any other.
SoundTap toneTap(int channels)
{
    SoundTap tap;
    for (int i = 0; i < sampleRingSize; ++i)
        tap.ring[size_t(i)] = i % channels == 0 ? int16_t(20000 * std::sin(2 * M_PI * 1000 * (i / channels) / 44100.0)) : 0;
    tap.ringIndex = 4096;
    return tap;
}

QImage blackCanvas()
{
    QImage canvas(64, 48, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    return canvas;
}

} // namespace

class PlayerVisualisationTest : public QObject {
    Q_OBJECT
private slots:
    void spectrumColoursFollowTheChannels_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<bool>("greenFollowsRed");
        QTest::newRow("mono: both colours from the one channel") << 1 << true;
        QTest::newRow("stereo, silent right: no green") << 2 << false;
    }
    void spectrumColoursFollowTheChannels()
    {
        QFETCH(int, channels);
        QFETCH(bool, greenFollowsRed);
        QImage canvas = blackCanvas();
        AudioVisualiser visualiser;
        SoundMoment moment;
        moment.channels = channels;
        visualiser.draw(canvas, Spectrum, toneTap(channels), moment);
        int brightest = 0;
        for (int y = 0; y < canvas.height(); ++y) {
            const QRgb pixel = canvas.pixel(0, y);
            brightest = std::max(brightest, qRed(pixel));
            QCOMPARE(qGreen(pixel), greenFollowsRed ? qRed(pixel) : 0);
        }
        QVERIFY(brightest > 100);
        // Only the first column is drawn; the next call draws the second.
        QCOMPARE(canvas.pixel(1, canvas.height() - 1), qRgb(0, 0, 0));
    }

    void waveformDrawsTheWaveInEachChannelsBand()
    {
        QImage canvas = blackCanvas();
        AudioVisualiser visualiser;
        SoundMoment moment;
        moment.channels = 2;
        visualiser.draw(canvas, Waveform, toneTap(2), moment);
        int whiteInTop = 0, whiteInBottom = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (canvas.pixel(x, y) == qRgb(255, 255, 255))
                    (y < canvas.height() / 2 ? whiteInTop : whiteInBottom) += 1;
        QVERIFY(whiteInTop > canvas.width());
        QCOMPARE(whiteInBottom, 0);
        QCOMPARE(canvas.pixel(0, canvas.height() / 2), qRgb(0, 0, 255));
    }
};

QTEST_APPLESS_MAIN(PlayerVisualisationTest)
#include "test_playback_visualisation.moc"
