#pragma once
// The audio bitrate a job's output is written at, as its properties show it.
#include <QString>
#include <optional>

struct SoundOutput {
    QString encoderName;             // after "-acodec" ("libfaac", "pcm_s16le")
    std::optional<double> chosen;    // kbit/s of "-ab"; none when the job sets none ("Auto")
    int sampleRate = 44100;          // of "-ar"
    int channels = 2;                // of "-ac"
};

// The kbit/s the encoder writes: the chosen bitrate (for MP3 at most the
// largest of its sample rate), or the encoder's own
// default for the sample rate and channels when none is chosen; samples
// kept whole (PCM) have the rate their size gives, whatever is chosen.
// Nothing when the rate follows the sound itself (FLAC).
std::optional<double> writtenAudioKilobits(const SoundOutput &sound);
