#pragma once
// The picture of a file without pictures: the waveform or the spectrum of the
// sound being played, drawn into the host's canvas.
#include <QImage>

#include <cstdint>
#include <vector>

struct AVTXContext;

constexpr int sampleRingSize = 131072;

enum VisualisationMode { NoVisualisation = 0, Waveform = 1, Spectrum = 2 };

// What the sound output shows the visualisation: the last samples played
// (interleaved) and where the output stands.
struct SoundTap {
    std::vector<int16_t> ring = std::vector<int16_t>(sampleRingSize);
    int ringIndex = 0;        // next write position
    int bufferedBytes = 0;    // decoded bytes not yet handed to the device
    int64_t callbackTime = 0; // wall time of the last device request (µs), 0 before it
};

// Where the sound stands for the drawing: the wall time now, the output's
// format, and whether the playback is paused (a paused drawing stays put).
struct SoundMoment {
    int64_t now = 0; // µs
    int channels = 1;
    int sampleRate = 44100;
    bool paused = false;
};

class AudioVisualiser {
public:
    AudioVisualiser() = default;
    AudioVisualiser(const AudioVisualiser &) = delete;
    AudioVisualiser &operator=(const AudioVisualiser &) = delete;
    ~AudioVisualiser();

    // Draws into the whole of 'image' (Format_RGB32): the waveform anew, or the
    // spectrum's next column.
    void draw(QImage &image, VisualisationMode mode, const SoundTap &tap, const SoundMoment &moment);

private:
    int ringStart(const QImage &image, VisualisationMode mode, const SoundTap &tap, const SoundMoment &moment, int bins);
    void drawWaveform(QImage &image, const SoundTap &tap, int start, int channels);
    void drawSpectrum(QImage &image, const SoundTap &tap, int start, int channels, int bits);
    bool prepareTransform(int bits);

    AVTXContext *rdft = nullptr;
    void (*rdftFunction)(AVTXContext *, void *, void *, ptrdiff_t) = nullptr;
    int rdftBits = 0;
    int spectrumColumn = 0;
    int lastRingStart = 0;
    // Aligned as the transform's vector code needs (av_malloc).
    float *windowed = nullptr;
    float *bins[2] = {};
};
