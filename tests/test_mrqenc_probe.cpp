// The encoder's probe output, read back the way the converter reads it.
#include "testmedia.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

QString encoderPath()
{
    return QDir(builtProgramFolder()).filePath("mrqenc");
}

// Each file is probed once per run; several tests read the same text.
QString probeText(const QString &path)
{
    static QHash<QString, QString> probed;
    if (!probed.contains(path)) {
        QProcess encoder;
        encoder.start(encoderPath(), {"-i", path});
        encoder.waitForFinished(30000);
        probed.insert(path, QString::fromLatin1(encoder.readAllStandardError()));
    }
    return probed.value(path);
}

void makeWithFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", QStringList{"-hide_banner", "-nostdin", "-loglevel", "error", "-y"} + arguments);
    QVERIFY(ffmpeg.waitForFinished(30000));
    QCOMPARE(ffmpeg.exitCode(), 0);
}

// The converter's probe rules, written out literally.
QString after(const QString &marker, const QString &text)
{
    const int at = text.indexOf(marker);
    return at < 0 ? text : text.mid(at + marker.size());
}

QString upTo(const QString &marker, const QString &text)
{
    const int at = text.indexOf(marker);
    return at < 0 ? text : text.left(at);
}

struct ReadProbe {
    bool hasVideo = false;
    bool audioOnly = false;
    QString durationText, durationExact, bitrate, videoCodec, frameRate, frameSize, aspect, audioCodec, audioBitrate;
};

QString audioBitrateRule(const QString &streamText, const QString &whole)
{
    if (streamText.contains("kb/s")) {
        const QString head = upTo("kb/s", streamText);
        return head.mid(head.lastIndexOf(',') + 1).simplified();
    }
    const QString head = upTo("kb/s", whole);
    const int at = head.lastIndexOf("bitrate: ");
    return (at < 0 ? head.mid(8) : head.mid(at + 9)).simplified();
}

ReadProbe readLikeConverter(const QString &t)
{
    ReadProbe read;
    const int durationAt = t.lastIndexOf("Duration:");
    if (durationAt < 0)
        return read;
    QString r = t.mid(durationAt);
    const QString d = r.left(20).right(10);
    read.durationText = d.contains('.') ? d.left(d.lastIndexOf('.')) : d;
    const double seconds = (d.left(2).toInt() * 60 + d.right(7).left(2).toInt()) * 60 + d.right(4).left(2).toInt();
    read.durationExact = QString::number(seconds + d.right(1).toInt() / 10.0, 'g', 6);
    const int bitrateAt = t.indexOf("bitrate:");
    if (bitrateAt >= 0) {
        r = t.mid(bitrateAt);
        read.bitrate = upTo("kb/s", after(":", r.left(20))).simplified();
    }
    if (!t.contains("Video:")) {
        if (!t.contains("Audio:"))
            return read;
        read.audioOnly = true;
        if (r.contains("Audio:"))
            r = r.mid(r.indexOf("Audio:"));
        read.audioCodec = after(":", upTo(",", r)).simplified();
        read.audioBitrate = audioBitrateRule(r, t);
        return read;
    }
    read.hasVideo = true;
    const QString v = t.mid(t.lastIndexOf("Video:"));
    QString f = v.left(130);
    if (f.lastIndexOf("tbr") >= 0)
        f = f.left(f.lastIndexOf("tbr"));
    f = f.right(7).left(6);
    if (f.contains(','))
        f = after(",", f);
    read.frameRate = f.simplified();
    read.videoCodec = upTo("(", upTo(",", after("o:", v))).simplified();
    QString s = after("o:", v);
    if (!s.contains("none"))
        s = after(",", s);
    s = after(",", s);
    if (s.contains("DAR")) {
        QString q = upTo(",", s.mid(s.lastIndexOf("DAR") + 3)).remove(']');
        read.aspect = QString::number(upTo(":", q).toDouble() / after(":", q).toDouble(), 'f', 3);
        s = s.left(s.indexOf("DAR"));
    } else {
        QString w = upTo(",", s);
        if (!w.contains('x')) {
            s = after(",", s);
            w = upTo(",", s);
        }
        read.aspect = QString::number(upTo("x", w).toDouble() / after("x", w).toDouble(), 'f', 3);
        s = upTo(",", s);
    }
    if (s.contains("SAR"))
        s = upTo(",", upTo("[SAR", s));
    read.frameSize = s.simplified();
    if (t.contains("Audio:")) {
        const QString a = t.mid(t.lastIndexOf("Audio:"));
        read.audioCodec = upTo("(", after(":", upTo(",", a))).simplified();
        read.audioBitrate = audioBitrateRule(a, t);
    }
    return read;
}

} // namespace

class MrqencProbeTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir scratch;

    QString rawStream()
    {
        const QString path = scratch.filePath("raw.h264");
        if (!QFile::exists(path))
            makeWithFfmpeg({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=2", "-c:v", "libx264",
                            "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-f", "h264", path});
        return path;
    }

    QString colonNamed()
    {
        const QString path = scratch.filePath("x bitrate: 9.mp4");
        if (!QFile::exists(path))
            QFile::copy(mediaPath("h264_aac.mp4"), path);
        return path;
    }

private slots:
    void mediaIsReadAsTheConverterReadsIt_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("hasVideo");
        QTest::addColumn<bool>("audioOnly");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("frameSize");
        QTest::addColumn<QString>("frameRate");
        QTest::addColumn<QString>("aspect");
        QTest::addColumn<QString>("videoCodec");
        QTest::addColumn<QString>("audioCodec");
        QTest::addColumn<QString>("audioBitrate");
        QTest::newRow("h264 and aac") << "h264_aac.mp4" << true << false << "00:00:04" << "320x240" << "25" << "1.333"
                                      << "h264" << "aac" << "96";
        QTest::newRow("mpeg4 and mp3 in avi") << "mpeg4_mp3.avi" << true << false << "00:00:04" << "320x240" << "25"
                                              << "1.333" << "mpeg4" << "mp3" << "128";
        QTest::newRow("pixel format with commas") << "bt709.mp4" << true << false << "00:00:04" << "320x240" << "25"
                                                  << "1.333" << "h264" << "" << "";
        QTest::newRow("non-square pixels") << "pal_16x15.mp4" << true << false << "00:00:02" << "720x576" << "25"
                                           << "1.333" << "h264" << "aac" << "69";
        QTest::newRow("mp3") << "audio.mp3" << false << true << "00:00:04" << "" << "" << "" << "" << "mp3" << "128";
        QTest::newRow("wav keeps its codec note") << "audio.wav" << false << true << "00:00:04" << "" << "" << ""
                                                  << "" << "pcm_s16le ([1][0][0][0] / 0x0001)" << "705";
        QTest::newRow("mp3 with cover and tricky title") << "cover.mp3" << false << true << "00:00:04" << "" << ""
                                                         << "" << "" << "mp3" << "128";
    }
    void mediaIsReadAsTheConverterReadsIt()
    {
        QFETCH(QString, file);
        const ReadProbe read = readLikeConverter(probeText(mediaPath(file)));
        QTEST(read.hasVideo, "hasVideo");
        QTEST(read.audioOnly, "audioOnly");
        QTEST(read.durationText, "duration");
        QTEST(read.frameSize, "frameSize");
        QTEST(read.frameRate, "frameRate");
        QTEST(read.aspect, "aspect");
        QTEST(read.videoCodec, "videoCodec");
        QTEST(read.audioCodec, "audioCodec");
        QTEST(read.audioBitrate, "audioBitrate");
    }

    void linesHaveTheFixedForm_data()
    {
        QTest::addColumn<QString>("file");
        for (const char *file : {"h264_aac.mp4", "mpeg4_mp3.avi", "bt709.mp4", "pal_16x15.mp4", "audio.mp3",
                                 "audio.wav", "cover.mp3", "video_only.mp4"})
            QTest::newRow(file) << mediaPath(file);
    }
    void linesHaveTheFixedForm()
    {
        QFETCH(QString, file);
        const QRegularExpression videoLine(
            R"(^  Stream #\S+: Video: [^,]+, [^,()]+, \d+x\d+( \[SAR \d+:\d+ DAR \d+:\d+\])?, [\d.]+ tbr, \S+ tbn$)");
        const QStringList lines = probeText(file).split('\n', Qt::SkipEmptyParts);
        QVERIFY(lines.size() >= 3);
        QVERIFY(lines[0].startsWith("Input #0, "));
        QVERIFY(lines[1].startsWith("  Duration: ") && lines[1].endsWith(" kb/s"));
        for (const QString &line : lines.mid(2)) {
            QVERIFY2(line.startsWith("  Stream #"), qPrintable(line));
            if (line.contains("Video:"))
                QVERIFY2(videoLine.match(line).hasMatch(), qPrintable(line));
            else
                QVERIFY2(line.contains(": Audio: "), qPrintable(line));
        }
    }

    void coverArtAndMetadataDoNotReachTheReader()
    {
        const QString text = probeText(mediaPath("cover.mp3"));
        QVERIFY(!text.contains("Video:"));
        QVERIFY(!text.contains("DAR"));
        QVERIFY(!text.contains("title"));
    }

    void rawStreamGetsDurationAndBitrate()
    {
        const QString text = probeText(rawStream());
        QVERIFY2(!text.contains("N/A"), qPrintable(text));
        const ReadProbe read = readLikeConverter(text);
        QVERIFY(read.hasVideo);
        QCOMPARE(read.durationText, QString("00:00:02"));
        QCOMPARE(read.frameSize, QString("320x240"));
        QCOMPARE(read.frameRate, QString("25"));
        QVERIFY2(read.bitrate.toInt() > 0, qPrintable(read.bitrate));
    }

    void colonInTheNameIsNotReadAsBitrate()
    {
        const QString text = probeText(colonNamed());
        QVERIFY(text.contains("x bitrate_ 9.mp4"));
        const ReadProbe read = readLikeConverter(text);
        QCOMPARE(read.bitrate, QString("234"));
        QCOMPARE(read.frameSize, QString("320x240"));
    }

    void failuresPassThroughWithoutDuration_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("expected");
        QTest::newRow("truncated") << "truncated.mp4" << "moov atom not found";
        QTest::newRow("random bytes") << "not_media.mp4" << "Invalid data found";
        QTest::newRow("text file") << "notes.txt" << "Invalid data found";
        QTest::newRow("missing") << "no_such_file.mp4" << "No such file or directory";
    }
    void failuresPassThroughWithoutDuration()
    {
        QFETCH(QString, file);
        QFETCH(QString, expected);
        const QString text = probeText(mediaPath(file));
        QVERIFY2(text.contains(expected), qPrintable(text));
        QVERIFY(!text.contains("Duration:"));
        const ReadProbe read = readLikeConverter(text);
        QVERIFY(!read.hasVideo && !read.audioOnly);
    }
};

QTEST_GUILESS_MAIN(MrqencProbeTest)
#include "test_mrqenc_probe.moc"
