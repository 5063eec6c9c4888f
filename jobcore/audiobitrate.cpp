#include "audiobitrate.h"

#include <QtGlobal>

namespace {

// Bits a sample of one channel takes in the uncompressed and ADPCM formats; 0 for the others.
int bitsPerSample(const QString &encoderName)
{
    static const QList<std::pair<QString, int>> table = {
        {QStringLiteral("pcm_s16le"), 16}, {QStringLiteral("pcm_s16be"), 16}, {QStringLiteral("pcm_s8"), 8},
        {QStringLiteral("pcm_u8"), 8},     {QStringLiteral("pcm_alaw"), 8},   {QStringLiteral("pcm_mulaw"), 8},
        {QStringLiteral("adpcm_ms"), 4},   {QStringLiteral("adpcm_ima_wav"), 4}};
    for (const auto &[name, bits] : table) {
        if (name == encoderName)
            return bits;
    }
    return 0;
}

// What the encoders of ffmpeg 5.1 choose when they are given no bitrate,
// read back from their outputs.
std::optional<double> encoderDefault(const SoundOutput &sound)
{
    const QString &name = sound.encoderName;
    const bool fullRate = sound.sampleRate >= 32000;
    if (name == QLatin1String("libmp3lame"))
        return (fullRate ? 64 : 32) * qMin(sound.channels, 2);
    if (name == QLatin1String("libfaac") || name == QLatin1String("aac"))
        return sound.channels == 1 ? 69 : sound.channels == 6 ? 341 : 64 * sound.channels;
    if (name == QLatin1String("ac3"))
        return sound.channels == 1 ? 96 : sound.channels == 6 ? 448 : 192;
    if (name == QLatin1String("mp2"))
        return fullRate ? 384 : 160;
    if (name == QLatin1String("wmav1") || name == QLatin1String("wmav2"))
        return 128;
    return std::nullopt;
}

// LAME writes MPEG-2 Layer III below 32 kHz, whose bitrates end at 160
// kbit/s, and MPEG-2.5 below 16 kHz, whose end at 64; a larger choice is
// written at that end.
double lameLargestKilobits(int sampleRate)
{
    return sampleRate < 16000 ? 64 : sampleRate < 32000 ? 160 : 320;
}

} // namespace

std::optional<double> writtenAudioKilobits(const SoundOutput &sound)
{
    if (const int bits = bitsPerSample(sound.encoderName))
        return double(sound.sampleRate) * bits * sound.channels / 1000;
    if (sound.encoderName == QLatin1String("flac"))
        return std::nullopt;
    if (!sound.chosen)
        return encoderDefault(sound);
    if (sound.encoderName == QLatin1String("libmp3lame"))
        return qMin(*sound.chosen, lameLargestKilobits(sound.sampleRate));
    return sound.chosen;
}
