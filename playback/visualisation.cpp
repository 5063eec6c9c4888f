/*
 * Draws an oscilloscope trace or a scrolling spectrogram of the samples a sound output copies into
 * a SoundTap ring. The draw method sizes a real FFT from the image height, then ringStart picks
 * the ring position that matches what the device is playing now. After that, drawWaveform or
 * drawSpectrum paints the image. The transform context and its float buffers persist between calls
 * and are rebuilt only when the size changes. spectrumColumn and lastRingStart carry the scroll
 * position and the paused position from one frame to the next.
 */
#include "visualisation.h"

#include <algorithm>
#include <climits>
#include <cmath>

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/tx.h>
}

namespace {

// Wraps any int into the ring, negative ones included: index -1 reads the last slot.
int ringAt(const SoundTap &tap, int index)
{
    return tap.ring[((index % sampleRingSize) + sampleRingSize) % sampleRingSize];
}

// The smallest bits >= 1 with 2^bits >= 2 * height.
int transformBits(int height)
{
    // Example: height 300 needs 2^bits >= 600, so bits becomes 10, a 1024-sample transform giving
    // 512 bins.
    int bits = 1;
    while ((1 << bits) < 2 * height)
        ++bits;
    return bits;
}

// The ring position within the first 1000 samples before 'start' where the
// wave rises through zero most steeply, so that a steady tone stands still.
int triggerPosition(const SoundTap &tap, int start, int channels)
{
    int best = start;
    int bestScore = INT_MIN;
    for (int i = 0; i < 1000; i += channels) {
        const int idx = ((start - i) % sampleRingSize + sampleRingSize) % sampleRingSize;
        const int a = ringAt(tap, idx);
        const int b = ringAt(tap, idx + 4 * channels);
        const int c = ringAt(tap, idx + 5 * channels);
        const int d = ringAt(tap, idx + 9 * channels);
        const int score = a - d;
        // Only a sign change between the 4th and 5th frames after idx qualifies. Among those, the
        // largest a - d wins; with no crossing, start is returned unchanged.
        if (score > bestScore && b * c < 0) {
            bestScore = score;
            best = idx;
        }
    }
    return best;
}

} // namespace

AudioVisualiser::~AudioVisualiser()
{
    av_tx_uninit(&rdft);
    av_freep(&windowed);
    av_freep(&bins[0]);
    av_freep(&bins[1]);
}

int AudioVisualiser::ringStart(const QImage &image, VisualisationMode mode, const SoundTap &tap,
                               const SoundMoment &moment, int bins)
{
    // A paused picture reuses the last start, so the trace does not drift while nothing plays.
    if (moment.paused)
        return lastRingStart;
    const int used = mode == Waveform ? image.width() : 2 * bins;
    // Bytes per sample frame are 2 * channels (16-bit). The time since the device's last request
    // is then subtracted as frames already played; callbackTime 0 means no request yet.
    int64_t delay = tap.bufferedBytes / (2 * moment.channels);
    if (tap.callbackTime)
        delay -= (moment.now - tap.callbackTime) * moment.sampleRate / 1000000;
    // Example: used 640 and delay 0 give 1280, so the window begins 1280 frames back and never
    // closer than 640.
    delay = std::max<int64_t>(delay + 2 * used, used);
    int start = int(((tap.ringIndex - delay * moment.channels) % sampleRingSize + sampleRingSize) % sampleRingSize);
    if (mode == Waveform)
        start = triggerPosition(tap, start, moment.channels);
    lastRingStart = start;
    return start;
}

void AudioVisualiser::draw(QImage &image, VisualisationMode mode, const SoundTap &tap, const SoundMoment &moment)
{
    if (image.isNull() || mode == NoVisualisation || moment.channels < 1)
        return;
    const int bits = transformBits(image.height());
    const int start = ringStart(image, mode, tap, moment, 1 << (bits - 1));
    if (mode == Waveform)
        drawWaveform(image, tap, start, moment.channels);
    else
        drawSpectrum(image, tap, start, moment.channels, bits);
}

void AudioVisualiser::drawWaveform(QImage &image, const SoundTap &tap, int start, int channels)
{
    image.fill(Qt::black);
    const int bandHeight = image.height() / channels;
    // Peaks reach 45% of the band each way: a full-scale sample 32767 maps to about amplitude
    // rows.
    const int amplitude = bandHeight * 9 / 20;
    const QRgb white = qRgb(255, 255, 255);
    for (int ch = 0; ch < channels; ++ch) {
        int i = start + ch;
        const int centre = ch * bandHeight + bandHeight / 2;
        for (int x = 0; x < image.width(); ++x) {
            const int y = (ringAt(tap, i) * amplitude) >> 15;
            const int top = y < 0 ? centre - (-y) : centre;
            for (int row = top; row < top + std::abs(y); ++row)
                if (row >= 0 && row < image.height())
                    reinterpret_cast<QRgb *>(image.scanLine(row))[x] = white;
            // Stepping by channels keeps this trace on its own channel of the interleaved ring.
            i = (i + channels) % sampleRingSize;
        }
    }
    const QRgb blue = qRgb(0, 0, 255);
    // Blue lines separate the channel bands.
    for (int ch = 1; ch < channels; ++ch)
        std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(ch * bandHeight)), image.width(), blue);
}

bool AudioVisualiser::prepareTransform(int bits)
{
    // Same size already built: the buffers are reused.
    if (bits == rdftBits && rdft)
        return true;
    av_tx_uninit(&rdft);
    // Cleared first, so a failure below leaves the next call to try again.
    rdftBits = 0;
    const float scale = 1.0f;
    if (av_tx_init(&rdft, &rdftFunction, AV_TX_FLOAT_RDFT, 0, 1 << bits, &scale, 0) < 0)
        return false;
    av_freep(&windowed);
    windowed = static_cast<float *>(av_calloc(size_t(1) << bits, sizeof(float)));
    for (float *&channelBins : bins) {
        av_freep(&channelBins);
        // A real transform of n samples yields n/2 + 1 complex values, that is n + 2 floats.
        channelBins = static_cast<float *>(av_calloc((size_t(1) << bits) + 2, sizeof(float)));
    }
    if (!windowed || !bins[0] || !bins[1]) {
        av_tx_uninit(&rdft);
        return false;
    }
    rdftBits = bits;
    return true;
}

void AudioVisualiser::drawSpectrum(QImage &image, const SoundTap &tap, int start, int channels, int bits)
{
    if (!prepareTransform(bits))
        return;
    // nb >= image height by transformBits, so bins[ch][2*y+1] for every row stays inside the n + 2
    // floats.
    const int nb = 1 << (bits - 1);
    // Only the first two channels are analysed; they drive red and green.
    const int shownChannels = std::min(channels, 2);
    for (int ch = 0; ch < shownChannels; ++ch) {
        for (int x = 0; x < 2 * nb; ++x) {
            // w runs from -1 up to just below 1, so 1 - w*w is a parabolic window that is zero at
            // the left edge and peaks at the centre.
            const double w = double(x - nb) / nb;
            windowed[x] = float(ringAt(tap, start + ch + x * channels) * (1 - w * w));
        }
        rdftFunction(rdft, bins[ch], windowed, sizeof(float));
    }
    const double k = 1 / std::sqrt(double(nb));
    auto magnitude = [&](int ch, int y) {
        const double p = bins[ch][2 * y];
        const double q = bins[ch][2 * y + 1];
        // A square root of the scaled magnitude compresses the range before clamping to 255.
        return std::min(255, int(std::sqrt(k * std::sqrt(p * p + q * q))));
    };
    // Wraps the scroll, including when the image has become narrower.
    if (spectrumColumn >= image.width())
        spectrumColumn = 0;
    for (int y = 0; y < image.height(); ++y) {
        const int a = magnitude(0, y);
        const int b = shownChannels > 1 ? magnitude(1, y) : a;
        // Low frequencies go at the bottom row. Mono gives equal a and b, so its pixels are grey.
        reinterpret_cast<QRgb *>(image.scanLine(image.height() - 1 - y))[spectrumColumn] = qRgb(a, b, (a + b) / 2);
    }
    spectrumColumn += 1;
}
