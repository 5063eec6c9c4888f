#include "codectables.h"

namespace {
struct VideoCodecRow {
    const char *displayName;
    QStringList arguments;
};

const QList<VideoCodecRow> &videoCodecTable()
{
    static const QList<VideoCodecRow> table = {
        {"H.264/MPEG-4 AVC", {"libx264", "-fpre", "x264/libx264-superfast.ffpreset", "-threads", "0"}},
        {"MPEG-4", {"mpeg4"}},
        {"Microsoft MPEG-4", {"msmpeg4"}},
        {"Microsoft MPEG-4 v1", {"msmpeg4v1"}},
        {"Microsoft MPEG-4 v2", {"msmpeg4v2"}},
        {"MPEG-1", {"mpeg1video"}},
        {"MPEG-2", {"mpeg2video"}},
        {"NTSC", {"mpeg2video"}},
        {"PAL", {"mpeg2video"}},
        {"wmv1", {"wmv1"}},
        {"wmv2", {"wmv2"}},
        {"wmv3", {"wmv2"}},
        {"H.263", {"h263"}},
        {"H.263P", {"h263p"}},
        {"Motion JPEG", {"mjpeg"}},
        {"Xvid", {"libxvid", "-threads", "8"}},
        {"FLV", {"flv"}},
    };
    return table;
}

struct AudioCodecRow {
    const char *displayName;
    const char *encoderName;
};

constexpr AudioCodecRow audioCodecTable[] = {
    {"mp3", "libmp3lame"},
    {"MP3", "libmp3lame"},
    {"MPEG-4 AAC", "libfaac"},
    {"libfaac", "libfaac"},
    {"mpeg4aac", "libfaac"},
    {"AAC", "libfaac"},
    {"mp2", "mp2"},
    {"ac3", "ac3"},
    {"pcm_s16le", "pcm_s16le"},
    {"pcm_s16be", "pcm_s16be"},
    {"pcm_alaw", "pcm_alaw"},
    {"pcm_mulaw", "pcm_mulaw"},
    {"pcm_s8", "pcm_s8"},
    {"pcm_u8", "pcm_u8"},
    {"adpcm_ms", "adpcm_ms"},
    {"adpcm_ima_wav", "adpcm_ima_wav"},
    {"Windows Media Audio V7", "wmav1"},
    {"Windows Media Audio V8", "wmav2"},
    {"libamr_nb", "libopencore_amrnb"},
    {"flac", "flac"},
    {"AMR", "libopencore_amrnb"},
    {"amr", "libopencore_amrnb"},
};
}

QStringList videoCodecArguments(const QString &videoCodecText)
{
    for (const VideoCodecRow &row : videoCodecTable()) {
        if (videoCodecText == QLatin1String(row.displayName))
            return row.arguments;
    }
    return {};
}

QString audioCodecName(const QString &audioCodecText)
{
    for (const AudioCodecRow &row : audioCodecTable) {
        if (audioCodecText == QLatin1String(row.displayName))
            return QString::fromLatin1(row.encoderName);
    }
    return QString();
}


QString shownAudioCodecName(const QString &encoderName)
{
    if (encoderName == QLatin1String("libmp3lame"))
        return QStringLiteral("mp3");
    if (encoderName == QLatin1String("libfaac"))
        return QStringLiteral("AAC");
    return encoderName;
}
