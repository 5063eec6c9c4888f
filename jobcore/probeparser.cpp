/*
 * Turns the encoder's probe text into ProbeStrings by cutting it at fixed markers and offsets.
 * parseProbeOutput empties the fields, reads the duration after the last "Duration:" and the
 * overall bitrate after the first "bitrate:". It then reads the last video and audio stream
 * descriptions when "Video:" appears, or an audio-only stream when only "Audio:" does. The cutting
 * helpers return the whole text when their marker is missing.
 */
#include "probeparser.h"

namespace {
// The text before the first `marker`, the whole text without one.
QString upTo(const QString &text, const QString &marker)
{
    const qsizetype at = text.indexOf(marker);
    return at < 0 ? text : text.left(at);
}

// The text after the first `marker`, the whole text without one.
QString after(const QString &text, const QString &marker)
{
    const qsizetype at = text.indexOf(marker);
    return at < 0 ? text : text.mid(at + marker.size());
}

// The text from the first `marker` on, the whole text without one.
QString from(const QString &text, const QString &marker)
{
    const qsizetype at = text.indexOf(marker);
    return at < 0 ? text : text.mid(at);
}

int integerOrZero(const QString &text)
{
    return text.trimmed().toInt();
}

double decimalOrZero(const QString &text)
{
    return text.trimmed().toDouble();
}

QString threeDecimals(double value)
{
    return QString::number(value, 'f', 3);
}

// Characters 10 to 19 after "Duration:" hold "hh:mm:ss.f". For example, "Duration: 00:01:23.45,
// start" gives the window "00:01:23.4", the text "00:01:23", 83 whole seconds and 83.4 exact.
// Unreadable parts count as 0.
void readDuration(const QString &fromDuration, ProbeStrings &info)
{
    const QString window = fromDuration.left(20).right(10);
    const qsizetype lastDot = window.lastIndexOf('.');
    info.durationText = lastDot < 0 ? window : window.left(lastDot);

    const int hours = integerOrZero(window.left(2));
    const int minutes = integerOrZero(window.right(7).left(2));
    const int seconds = integerOrZero(window.right(4).left(2));
    const int tenths = integerOrZero(window.right(1));
    const int wholeSeconds = (hours * 60 + minutes) * 60 + seconds;
    info.durationSeconds = QString::number(wholeSeconds);
    info.durationExact = QString::number(wholeSeconds + tenths / 10.0, 'g', 6);
}

// The audio bitrate of a stream description `audio` (from its "Audio:" on):
// the field in front of its first "kb/s", or else the number after the last
// "bitrate: " of the whole text.
QString audioBitrate(const QString &audio, const QString &text)
{
    // "Audio: aac, 44100 Hz, stereo, 128 kb/s" gives the field after the last comma before "kb/s",
    // simplified to "128".
    if (audio.contains(QLatin1String("kb/s"))) {
        const QString head = upTo(audio, QStringLiteral("kb/s"));
        return head.mid(head.lastIndexOf(',') + 1).simplified();
    }
    const QString head = upTo(text, QStringLiteral("kb/s"));
    const qsizetype at = head.lastIndexOf(QLatin1String("bitrate: "));
    return head.mid(at < 0 ? 8 : at + 9).simplified();
}

void readFrameRate(const QString &video, ProbeStrings &info)
{
    // The rate is the six characters before the space ahead of the last "tbr" in the first 130
    // characters, cut after a comma. So ", 25 fps, 25 tbr" gives "ps, 25" and then "25", while ",
    // 29.97 tbr" gives " 29.97".
    QString rate = video.left(130);
    const qsizetype tbr = rate.lastIndexOf(QLatin1String("tbr"));
    if (tbr >= 0)
        rate = rate.left(tbr);
    rate = rate.right(7).left(6);
    if (rate.contains(','))
        rate = after(rate, QStringLiteral(","));
    info.sourceFrameRate = rate.simplified();
}

void readFrameSizeAndAspect(const QString &video, ProbeStrings &info)
{
    // "o:" ends "Video:", so the fields start at the codec. Two comma-separated fields are then
    // dropped to reach the frame size, or only one when "none" appears later.
    QString fields = after(video, QStringLiteral("o:"));
    if (!fields.contains(QLatin1String("none")))
        fields = after(fields, QStringLiteral(","));
    fields = after(fields, QStringLiteral(","));

    // "1920x1080 [SAR 1:1 DAR 16:9]" gives the aspect 16 / 9 = "1.778". Cut before "DAR" and then
    // "[SAR", it leaves the size "1920x1080".
    const qsizetype dar = fields.lastIndexOf(QLatin1String("DAR"));
    if (dar >= 0) {
        const QString ratio = upTo(fields.mid(dar + 3), QStringLiteral(",")).remove(']');
        info.sourceAspect = threeDecimals(decimalOrZero(upTo(ratio, QStringLiteral(":")))
                                          / decimalOrZero(after(ratio, QStringLiteral(":"))));
        fields = upTo(fields, QStringLiteral("DAR"));
    } else {
        // Without a DAR, the aspect is width over height of the size field, or of the next field
        // when this one has no "x": "640x480" gives "1.333".
        QString size = upTo(fields, QStringLiteral(","));
        if (!size.contains('x')) {
            fields = after(fields, QStringLiteral(","));
            size = upTo(fields, QStringLiteral(","));
        }
        info.sourceAspect = threeDecimals(decimalOrZero(upTo(size, QStringLiteral("x")))
                                          / decimalOrZero(after(size, QStringLiteral("x"))));
        fields = upTo(fields, QStringLiteral(","));
    }
    if (fields.contains(QLatin1String("SAR")))
        fields = upTo(upTo(fields, QStringLiteral("[SAR")), QStringLiteral(","));
    info.sourceFrameSize = fields.simplified();
}

void readVideoStream(const QString &text, ProbeStrings &info)
{
    // Only the last "Video:" counts. Its codec is the first field without its bracketed note, so
    // "h264 (High)" gives "h264".
    const QString video = text.mid(text.lastIndexOf(QLatin1String("Video:")));
    readFrameRate(video, info);
    const QString codec = upTo(upTo(after(video, QStringLiteral("o:")), QStringLiteral(",")), QStringLiteral("("));
    info.sourceVideoCodec = codec.simplified();
    readFrameSizeAndAspect(video, info);
}

// The audio stream of a file that has video: its codec name without the
// bracketed note.
void readAudioBesideVideo(const QString &text, ProbeStrings &info)
{
    const QString audio = text.mid(text.lastIndexOf(QLatin1String("Audio:")));
    info.sourceAudioCodec = upTo(after(upTo(audio, QStringLiteral(",")), QStringLiteral(":")), QStringLiteral("("))
                                .simplified();
    info.sourceAudioBitrate = audioBitrate(audio, text);
}

// The audio stream of an audio-only file, searched from the overall bitrate
// on; its codec name keeps a bracketed note.
void readAudioOnly(const QString &fromBitrate, const QString &text, ProbeStrings &info)
{
    // 'fromBitrate' starts at the first "bitrate:", or at the last "Duration:" when there is none,
    // and the first "Audio:" from there is read.
    const QString audio = from(fromBitrate, QStringLiteral("Audio:"));
    info.sourceAudioCodec = after(upTo(audio, QStringLiteral(",")), QStringLiteral(":")).simplified();
    info.sourceAudioBitrate = audioBitrate(audio, text);
}
}

void clearParsedFields(ProbeStrings &info)
{
    for (QString *field : {&info.sourceAudioCodec, &info.sourceSizeMB, &info.sourceVideoCodec, &info.sourceAspect,
                           &info.sourceFrameRate, &info.sourceFrameSize, &info.sourceBitrate, &info.estimatedSizeMB,
                           &info.outputAudioCodec, &info.outputVideoCodec, &info.outputFrameRate,
                           &info.outputFrameSize, &info.outputVideoBitrate})
        field->clear();
}

ProbeVerdict parseProbeOutput(const QString &text, ProbeStrings &info)
{
    clearParsedFields(info);
    info.sourceAudioBitrate.clear();

    ProbeVerdict verdict;
    const qsizetype duration = text.lastIndexOf(QLatin1String("Duration:"));
    if (duration < 0)
        return verdict;
    readDuration(text.mid(duration), info);

    QString rest = text.mid(duration);
    const qsizetype bitrate = text.indexOf(QLatin1String("bitrate:"));
    if (bitrate >= 0) {
        rest = text.mid(bitrate);
        // "bitrate: 1234 kb/s" gives "1234", read from the first 20 characters.
        info.sourceBitrate = upTo(after(rest.left(20), QStringLiteral(":")), QStringLiteral("kb/s")).simplified();
    }

    // Any "Video:" makes the file video, with its audio read beside it; "Audio:" alone makes it
    // audio-only.
    if (text.contains(QLatin1String("Video:"))) {
        verdict.probeHasVideo = true;
        readVideoStream(text, info);
        if (text.contains(QLatin1String("Audio:")))
            readAudioBesideVideo(text, info);
    } else if (text.contains(QLatin1String("Audio:"))) {
        verdict.probeAudioOnly = true;
        readAudioOnly(rest, text, info);
    }
    return verdict;
}
