#pragma once
// The clip and the job of the tests that end a conversion half way: two
// minutes of a tiny picture, made big with H.264 pictures, convert slowly
// enough to be caught running.
#include "jobcore/parameterchoice.h"

#include <QProcess>
#include <QString>

// Small to make, slow to convert; empty when ffmpeg failed.
inline QString makeLongClip(const QString &folder)
{
    const QString path = folder + "/long.avi";
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-hide_banner", "-nostdin", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                            "testsrc=size=64x48:rate=25:duration=120", "-f", "lavfi", "-i", "sine=duration=120",
                            "-c:v", "mpeg4", "-c:a", "libmp3lame", "-shortest", path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0 ? path : QString();
}

inline ParameterChoice slowChoice()
{
    ParameterChoice choice;
    choice.ProfileDevice = {"General Video", 0};
    choice.ProfileDetails = {"MP4", 0};
    choice.of(Parameter::Vcodec) = {"H.264/MPEG-4 AVC", 0};
    choice.of(Parameter::VSize) = {"1920x1080", 0};
    choice.of(Parameter::VBitrate) = {"8000K", 0};
    choice.of(Parameter::VframeRate) = {"25fps", 0};
    choice.of(Parameter::Vaspect) = {"default", 0};
    choice.of(Parameter::Acodec) = {"MPEG-4 AAC", 0};
    choice.of(Parameter::ASamplerate) = {"44100", 0};
    choice.of(Parameter::ABitrate) = {"128K", 0};
    choice.of(Parameter::AChannels) = {"Stereo", 0};
    return choice;
}
