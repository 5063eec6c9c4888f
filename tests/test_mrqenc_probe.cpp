// The encoder's probe output, read back the way the converter reads it.
#include "jobcore/probeparser.h"
#include "testmedia.h"
#include "deadline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// Every probe in these tests runs the mrqenc program found in the folder that builtProgramFolder()
// names, with only "-i" and the input path.
QString encoderPath()
{
    return QDir(builtProgramFolder()).filePath("mrqenc");
}

// Each file is probed once per run; several tests read the same text.
QString probeText(const QString &path)
{
    // Kept for the whole test run and keyed by the exact path string, so the same file named two
    // ways is probed twice. Texts from failing probes are kept the same way, so a second test on a
    // broken or missing file reuses the first answer.
    static QHash<QString, QString> probed;
    if (!probed.contains(path)) {
        QProcess encoder;
        // The encoder is started with an input and no output, so the run amounts to a probe of
        // that input.
        encoder.start(encoderPath(), {"-i", path});
        encoder.waitForFinished(30000);
        // Only standard error is kept: the probe's description and its failure messages are read
        // from there, and standard output is dropped.
        probed.insert(path, QString::fromUtf8(encoder.readAllStandardError()));
    }
    return probed.value(path);
}

// Builds a fixture with the ffmpeg found on PATH. QVERIFY and QCOMPARE return from this helper
// only, so the calling test goes on after a failure here and then fails on the file it expected.
void makeWithFfmpeg(const QStringList &arguments)
{
    QProcess ffmpeg;
    // The fixed arguments come before the caller's. -nostdin keeps ffmpeg from reading the
    // terminal, -loglevel error keeps its text short, and -y lets a rerun overwrite a fixture in
    // the same scratch folder.
    ffmpeg.start("ffmpeg", QStringList{"-hide_banner", "-nostdin", "-loglevel", "error", "-y"} + arguments);
    QVERIFY(ffmpeg.waitForFinished(30000));
    QCOMPARE(ffmpeg.exitCode(), 0);
}

// The length the probe states, in seconds; -1 when it states none.
double probedSeconds(const QString &text)
{
    // The seconds part must carry a fraction, so "Duration: N/A" does not match and gives -1. Only
    // the first Duration in the text is read.
    const QRegularExpressionMatch duration = QRegularExpression("Duration: (\\d+):(\\d+):(\\d+\\.\\d+)").match(text);
    if (!duration.hasMatch())
        return -1;
    // For example, "Duration: 01:02:03.50" gives 1 × 3600 + 2 × 60 + 3.5 = 3723.5 seconds.
    return duration.captured(1).toInt() * 3600 + duration.captured(2).toInt() * 60 + duration.captured(3).toDouble();
}

// Gathers the parser's verdict flags and the strings it filled in, so a data row can compare them
// field by field.
struct ReadProbe {
    bool hasVideo = false;
    bool audioOnly = false;
    QString durationText, bitrate, videoCodec, frameRate, frameSize, aspect, audioCodec, audioBitrate;
};

// The probe text as the converter's own parser reads it.
ReadProbe readLikeConverter(const QString &text)
{
    // The text goes through parseProbeOutput, the same call the converter makes: it fills
    // ProbeStrings and returns the verdict.
    ProbeStrings info;
    const ProbeVerdict verdict = parseProbeOutput(text, info);
    // Aggregate initialisation assigns these by position, so their order has to follow the order
    // of ReadProbe's fields.
    return {verdict.probeHasVideo, verdict.probeAudioOnly, info.durationText, info.sourceBitrate,
            info.sourceVideoCodec, info.sourceFrameRate, info.sourceFrameSize, info.sourceAspect,
            info.sourceAudioCodec, info.sourceAudioBitrate};
}

} // namespace

// Each slot probes fixtures from mediaPath() or builds them in the scratch folder, runs them
// through probeText(), and checks the raw text, readLikeConverter()'s reading of it, or both.
class MrqencProbeTest : public QObject {
    Q_OBJECT
private:
    // One folder serves every test of the run and is removed when the test object is destroyed.
    // Files made here persist from one test to the next.
    QTemporaryDir scratch;

    // Two seconds of 25 fps test pattern at 320x240, written as a bare H.264 stream with no
    // container around it, so nothing in the file states its length.
    QString rawStream()
    {
        const QString path = scratch.filePath("raw.h264");
        // The stream is built on the first call only; rawStreamGetsDurationAndBitrate is its one
        // user.
        if (!QFile::exists(path))
            makeWithFfmpeg({"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=2", "-c:v", "libx264",
                            "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-f", "h264", path});
        return path;
    }

    // A copy of h264_aac.mp4 whose name holds "bitrate: 9", text that looks like the bitrate field
    // of the probe's first line.
    QString colonNamed()
    {
        // The copy is made only when the name is absent, because QFile::copy does not overwrite an
        // existing file.
        const QString path = scratch.filePath("x bitrate: 9.mp4");
        if (!QFile::exists(path))
            QFile::copy(mediaPath("h264_aac.mp4"), path);
        return path;
    }

private slots:
    // One row per fixture, giving what the converter's parser must read from the probe. The aspect
    // is the display ratio to three decimals, e.g. 320/240 = 1.333 and 640/360 = 1.778. An empty
    // codec or bitrate means that the parser reads none.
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
        // In the first two rows the probe's lines also have to survive the pixel-format and codec
        // tags those containers carry.
        QTest::newRow("h264 and aac") << "h264_aac.mp4" << true << false << "00:00:04" << "320x240" << "25" << "1.333"
                                      << "h264" << "aac" << "96";
        QTest::newRow("mpeg4 and mp3 in avi") << "mpeg4_mp3.avi" << true << false << "00:00:04" << "320x240" << "25"
                                              << "1.333" << "mpeg4" << "mp3" << "128";
        QTest::newRow("pixel format with commas") << "bt709.mp4" << true << false << "00:00:04" << "320x240" << "25"
                                                  << "1.333" << "h264" << "" << "";
        // Pixels of 16:15 make 720x576 display at 720 × 16 / (576 × 15) = 1.333, not at 720/576 =
        // 1.25.
        QTest::newRow("non-square pixels") << "pal_16x15.mp4" << true << false << "00:00:02" << "720x576" << "25"
                                           << "1.333" << "h264" << "aac" << "69";
        // A turn of a quarter either way swaps the stated frame to 360x640, so the aspect is
        // 360/640 = 0.5625, shown as 0.563.
        QTest::newRow("turned by -90, as a phone held upright: shown upright")
            << "rotated_270.mov" << true << false << "00:00:01" << "360x640" << "25" << "0.563" << "h264" << "" << "";
        QTest::newRow("turned by 90") << "rotated_90.mov" << true << false << "00:00:01" << "360x640" << "25"
                                      << "0.563" << "h264" << "" << "";
        // A half turn leaves the frame as stored, 640x360.
        QTest::newRow("turned by 180: the sides stay") << "rotated_180.mov" << true << false << "00:00:01" << "640x360"
                                                       << "25" << "1.778" << "h264" << "" << "";
        // 720 × 32 / (480 × 27) = 1.778: the pixel shape, not the stored size, gives this 16:9.
        QTest::newRow("16:9 DVD of 32:27 pixels") << "dvd_32x27.mp4" << true << false << "00:00:01" << "720x480"
                                                  << "25" << "1.778" << "h264" << "" << "";
        QTest::newRow("mp3") << "audio.mp3" << false << true << "00:00:04" << "" << "" << "" << "" << "mp3" << "128";
        // The codec's note in parentheses stays part of the codec string.
        QTest::newRow("wav keeps its codec note") << "audio.wav" << false << true << "00:00:04" << "" << "" << ""
                                                  << "" << "pcm_s16le ([1][0][0][0] / 0x0001)" << "705";
        QTest::newRow("mp3 with cover and tricky title") << "cover.mp3" << false << true << "00:00:04" << "" << ""
                                                         << "" << "" << "mp3" << "128";
    }
    // Every row reads the cached probe text for its fixture, so probes shared with other tests are
    // not run again.
    void mediaIsReadAsTheConverterReadsIt()
    {
        QFETCH(QString, file);
        // mediaPath() turns the fixture name into the same path the other tests use, so the cache
        // entries match.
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

    // The turned fixtures are only worth their rows above when ffprobe sees their turn.
    void turnedFixturesCarryTheirTurn_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("rotation");
        // The expected values are ffprobe's own readings of the side data: the fixture named 270
        // reads -90, and the one named 180 reads -180.
        QTest::newRow("90") << "rotated_90.mov" << "90";
        QTest::newRow("180") << "rotated_180.mov" << "-180";
        QTest::newRow("270") << "rotated_270.mov" << "-90";
    }
    void turnedFixturesCarryTheirTurn()
    {
        QFETCH(QString, file);
        QProcess ffprobe;
        // Only the first video stream's display-matrix rotation is printed, in CSV without its
        // section prefix.
        ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "stream_side_data=rotation",
                                  "-of", "csv=p=0", mediaPath(file)});
        QVERIFY(ffprobe.waitForFinished(30000));
        // Commas and surrounding blanks are removed, so only the number is compared.
        QTEST(QString::fromLatin1(ffprobe.readAllStandardOutput()).remove(',').trimmed(), "rotation");
    }

    // This list adds video_only.mp4, which the first table does not cover. Each row already holds
    // the full path from mediaPath().
    void linesHaveTheFixedForm_data()
    {
        QTest::addColumn<QString>("file");
        // QTest::newRow copies its name, so a temporary C string is enough here.
        for (const char *file : {"h264_aac.mp4", "mpeg4_mp3.avi", "bt709.mp4", "pal_16x15.mp4", "audio.mp3",
                                 "audio.wav", "cover.mp3", "video_only.mp4"})
            QTest::newRow(file) << mediaPath(file);
    }
    void linesHaveTheFixedForm()
    {
        QFETCH(QString, file);
        // A video line may hold only its stream id, the codec, a pixel format with no comma or
        // parentheses, the size with an optional SAR/DAR pair, the tbr rate and the tbn. Colour
        // notes, kb/s, fps and flags such as (default) must all be gone.
        const QRegularExpression videoLine(
            R"(^  Stream #\S+: Video: [^,]+, [^,()]+, \d+x\d+( \[SAR \d+:\d+ DAR \d+:\d+\])?, [\d.]+ tbr, \S+ tbn$)");
        const QStringList lines = probeText(file).split('\n', Qt::SkipEmptyParts);
        // At the very least there is the Input line, the Duration line and one stream line. Empty
        // parts are skipped, so a closing newline adds no line.
        QVERIFY(lines.size() >= 3);
        QVERIFY(lines[0].startsWith("Input #0, "));
        // The Duration line must end with a bitrate in kb/s, so a bitrate stated as N/A fails
        // here.
        QVERIFY(lines[1].startsWith("  Duration: ") && lines[1].endsWith(" kb/s"));
        // Every line after the first two must be a stream line, which rules out Metadata, Chapters
        // and other nested lines. A stream that is not video must be audio.
        for (const QString &line : lines.mid(2)) {
            QVERIFY2(line.startsWith("  Stream #"), qPrintable(line));
            if (line.contains("Video:"))
                QVERIFY2(videoLine.match(line).hasMatch(), qPrintable(line));
            else
                QVERIFY2(line.contains(": Audio: "), qPrintable(line));
        }
    }

    // cover.mp3 carries an attached picture and a title tag. Neither may appear in the probe text,
    // not even as a Video stream or a DAR note.
    void coverArtAndMetadataDoNotReachTheReader()
    {
        const QString text = probeText(mediaPath("cover.mp3"));
        QVERIFY(!text.contains("Video:"));
        QVERIFY(!text.contains("DAR"));
        QVERIFY(!text.contains("title"));
    }

    // The bare stream from rawStream() states no length or bitrate. The probe has to supply both,
    // and the converter's parser must read them as for any container.
    void rawStreamGetsDurationAndBitrate()
    {
        const QString text = probeText(rawStream());
        // "N/A" anywhere in the text would mean that the probe passed on ffmpeg's missing length
        // or bitrate.
        QVERIFY2(!text.contains("N/A"), qPrintable(text));
        const ReadProbe read = readLikeConverter(text);
        QVERIFY(read.hasVideo);
        QCOMPARE(read.durationText, QString("00:00:02"));
        QCOMPARE(read.frameSize, QString("320x240"));
        QCOMPARE(read.frameRate, QString("25"));
        // The bitrate depends on the encoder's output size, so only its sign is checked.
        QVERIFY2(read.bitrate.toInt() > 0, qPrintable(read.bitrate));
    }

    // Elementary streams state no length: a small one is counted whole, a large
    // one (over 32 MB) in samples; all come within 1 % of the true length.
    // Streams joined byte by byte are one longer stream.
    void rawStreamDurationIsWithinOnePercent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("making");
        QTest::addColumn<int>("copies");
        QTest::addColumn<double>("seconds");
        // Each row gives the file name, the ffmpeg arguments that make one part (its output path
        // is added by the test), how many copies are joined, and the true length: copies × one
        // part's seconds.
        QTest::newRow("h264 with B-pictures") << "b.h264"
            << QStringList{"-f", "lavfi", "-i", "testsrc=size=320x240:rate=30:duration=7", "-c:v", "libx264",
                           "-pix_fmt", "yuv420p", "-f", "h264"} << 1 << 7.0;
        QTest::newRow("hevc") << "a.hevc"
            << QStringList{"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=5", "-c:v", "libx265",
                           "-x265-params", "log-level=error", "-f", "hevc"} << 1 << 5.0;
        QTest::newRow("mpeg-2 video") << "a.m2v"
            << QStringList{"-f", "lavfi", "-i", "testsrc=size=320x240:rate=25:duration=5", "-c:v", "mpeg2video",
                           "-f", "mpeg2video"} << 1 << 5.0;
        // Noise makes the pictures hard to compress, so four 10 s copies exceed the 32 MB size,
        // beyond which the length is estimated from samples.
        QTest::newRow("large h264, sampled") << "large.h264"
            << QStringList{"-f", "lavfi", "-i", "testsrc=size=640x480:rate=30:duration=10,noise=alls=30:allf=t",
                           "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-f", "h264"} << 4 << 40.0;
        // Key pictures three times the size of the others are more often cut
        // by a window's edges; counting whole pictures only made this 27 % long.
        QTest::newRow("large h264 with a key picture a second, sampled") << "large-keyed.h264"
            << QStringList{"-f", "lavfi", "-i", "testsrc2=size=640x360:rate=30:duration=10,noise=alls=12:allf=t",
                           "-c:v", "libx264", "-preset", "veryfast", "-g", "30", "-b:v", "4M", "-pix_fmt", "yuv420p",
                           "-f", "h264"} << 7 << 70.0;
        // Pictures larger than the first windows: the windows are widened.
        QTest::newRow("large mpeg-2 pictures, counted whole") << "large-pictures.m2v"
            << QStringList{"-f", "lavfi", "-i", "testsrc2=size=720x576:rate=25:duration=1,noise=alls=40:allf=t",
                           "-c:v", "mpeg2video", "-q:v", "1", "-f", "mpeg2video"} << 4 << 4.0;
    }
    void rawStreamDurationIsWithinOnePercent()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, making);
        QFETCH(int, copies);
        QFETCH(double, seconds);
        // The part is written under its own "part-" name, so that joining the copies cannot
        // overwrite the part being read.
        const QString part = scratch.filePath("part-" + name);
        // The fetched list is a local copy, so appending the output path changes no other row.
        makeWithFfmpeg(making << part);
        QFile partFile(part);
        QVERIFY(partFile.open(QIODevice::ReadOnly));
        const QByteArray bytes = partFile.readAll();
        const QString path = scratch.filePath(name);
        QFile joined(path);
        QVERIFY(joined.open(QIODevice::WriteOnly));
        // Byte-by-byte copies: the probe sees one stream, whose length is copies times the part's
        // length.
        for (int copy = 0; copy < copies; ++copy)
            joined.write(bytes);
        joined.close();
        // 32 << 20 is 33554432 bytes. A large row below that size would test counting the whole
        // stream, not sampling.
        if (name.startsWith("large"))
            QVERIFY2(joined.size() > 32 << 20, "too small to be sampled");
        const QString text = probeText(path);
        // The allowed error is one hundredth of the true length, e.g. 0.7 s for the 70 s row.
        QVERIFY2(qAbs(probedSeconds(text) - seconds) <= seconds / 100, qPrintable(text));
    }

    // Four seconds of pictures and sound whose timestamps begin at 10 s, as kept
    // from a recording: a conversion writes 4 s, so the length is 4 s however
    // the container states it (MP4 and Matroska from zero, MPEG-TS as a span),
    // and a finished job is not taken for an incomplete one.
    void lengthCountsFromTheFirstTimestamp_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("codecs");
        // These options give H.264 pictures and AAC sound for the containers that take them.
        const QStringList h264 = {"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac"};
        QTest::newRow("mp4") << "late.mp4" << h264;
        QTest::newRow("matroska") << "late.mkv" << h264;
        QTest::newRow("m4a, sound only") << "late.m4a" << QStringList{"-vn", "-c:a", "aac"};
        QTest::newRow("mpeg-ts") << "late.ts" << h264;
        // AVI gets MPEG-4 and MP3 here.
        QTest::newRow("avi, which starts at zero") << "late.avi" << QStringList{"-c:v", "mpeg4", "-c:a", "libmp3lame"};
    }
    void lengthCountsFromTheFirstTimestamp()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, codecs);
        const QString path = scratch.filePath(name);
        // Four seconds of test pattern and four of tone, whose timestamps -output_ts_offset moves
        // on by 10 s.
        makeWithFfmpeg(QStringList{"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=4", "-f", "lavfi",
                                   "-i", "sine=duration=4"}
                       + codecs + QStringList{"-output_ts_offset", "10", path});
        // The reference length is that of a real conversion of the same file, probed the same way,
        // not a fixed 4 s.
        const QString converted = scratch.filePath("converted-" + name + ".mkv");
        makeWithFfmpeg({"-i", path, "-c:v", "mpeg4", "-c:a", "mp2", converted});
        const double convertedSeconds = probedSeconds(probeText(converted));
        const QString text = probeText(path);
        // A tolerance of 0.1 s leaves room for the last frame or audio packet; a length counted
        // from zero would be off by the 10 s offset.
        QVERIFY2(qAbs(probedSeconds(text) - convertedSeconds) < 0.1,
                 qPrintable(QString::number(convertedSeconds) + "\n" + text));
    }

    // The name holds "bitrate: 9" and the true bitrate is 234 kb/s; the parser must read the true
    // one.
    void colonInTheNameIsNotReadAsBitrate()
    {
        const QString text = probeText(colonNamed());
        // The probe writes the name's colon as an underscore, so the Input line holds no second
        // "bitrate:" field.
        QVERIFY(text.contains("x bitrate_ 9.mp4"));
        const ReadProbe read = readLikeConverter(text);
        // The frame size checks that the stream line was still read, after the rewrite of the
        // name.
        QCOMPARE(read.bitrate, QString("234"));
        QCOMPARE(read.frameSize, QString("320x240"));
    }

    // A name's later lines must not pass for lines of the description.
    void newlineInTheNameIsNotReadAsAStream()
    {
        // The name itself holds a newline and then a made-up video stream line. The file is a copy
        // of audio.mp3.
        const QString path = scratch.filePath("a\nStream #0:0: Video: h264, yuv420p, 99x77, 25 tbr.mp3");
        QVERIFY(QFile::copy(mediaPath("audio.mp3"), path));
        const QString text = probeText(path);
        QVERIFY2(!text.contains("Video:"), qPrintable(text));
        const ReadProbe read = readLikeConverter(text);
        // The text still reads as sound alone, with the mp3's four seconds.
        QVERIFY(read.audioOnly);
        QCOMPARE(read.durationText, QString("00:00:04"));
    }

    // Each row names a file that ffmpeg cannot open as media, and a phrase from ffmpeg's own error
    // message that the probe must pass on.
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
        // With no Duration line the parser has nothing to read a length from.
        QVERIFY(!text.contains("Duration:"));
        const ReadProbe read = readLikeConverter(text);
        // A failure must be read as neither video nor sound alone, so the converter takes the file
        // as one it cannot convert.
        QVERIFY(!read.hasVideo && !read.audioOnly);
    }

    // Neither waits for the probe's 25 s cap: a folder is refused by ffmpeg, a
    // FIFO before ffmpeg would block on it. The bound leaves room for a loaded
    // machine starting ffmpeg.
    void foldersAndFifosAreRefusedAtOnce_data()
    {
        QTest::addColumn<bool>("fifo");
        QTest::addColumn<QString>("expected");
        QTest::newRow("folder") << false << "Is a directory";
        QTest::newRow("FIFO") << true << "mrqenc: input is not a regular file";
    }
    void foldersAndFifosAreRefusedAtOnce()
    {
        QFETCH(bool, fifo);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        const QString path = folder.filePath("input.mp4");
        // Both rows use the name input.mp4: a FIFO made with mode 0600, or a folder made by mkdir.
        QVERIFY(fifo ? mkfifo(QFile::encodeName(path).constData(), 0600) == 0 : QDir().mkdir(path));

        QProcess encoder;
        encoder.start(encoderPath(), {"-i", path});
        // deadlineMs bounds the whole run, and a timeout here means that the probe blocked on the
        // input.
        QVERIFY2(encoder.waitForFinished(deadlineMs), "the probe waited");
        // Both refusals end the encoder with exit code 1.
        QCOMPARE(encoder.exitCode(), 1);
        const QString text = QString::fromUtf8(encoder.readAllStandardError());
        QVERIFY2(text.contains(expected), qPrintable(text));
        // The error text must not pass the parser's checks for video or for sound alone.
        QVERIFY(!readLikeConverter(text).hasVideo && !readLikeConverter(text).audioOnly);
    }
};

// The tests run under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(MrqencProbeTest)
#include "test_mrqenc_probe.moc"
