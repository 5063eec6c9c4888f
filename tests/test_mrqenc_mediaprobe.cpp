// The encoder's probe program describes every file exactly as "ffmpeg -i"
// does, so that it can stand in for ffmpeg when files are added; it tells
// what a file holds and where ffmpeg may seek it for a cut.
#include "deadline.h"
#include "joinedrecordings.h"
#include "testmedia.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run {
    int exitCode = -1;
    QString standardError;
    QString standardOutput;
};

Run runToEnd(const QString &program, const QStringList &arguments, const QString &folder = QString())
{
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(deadlineMs))
        return {};
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardError()),
            QString::fromUtf8(process.readAllStandardOutput())};
}

QString mediaprobe()
{
    return QDir(builtProgramFolder()).filePath("mediaprobe");
}

// The log prefix of a library object names its address, which differs from run to run.
QString withoutAddresses(QString text)
{
    static const QRegularExpression address(" @ 0x[0-9a-f]+\\]");
    return text.replace(address, " @ ...]");
}

// ffmpeg's text without its complaint that no output was given, which ends every run with only an input.
QString withoutOutputComplaint(QString text)
{
    const QString complaint = "At least one output file must be specified\n";
    if (text.endsWith(complaint))
        text.chop(complaint.size());
    return text;
}

} // namespace

class MrqencMediaProbeTest : public QObject {
    Q_OBJECT
private:
    QTemporaryDir scratch;

    bool makeMedia(const QStringList &arguments)
    {
        const QStringList making = {"-hide_banner", "-nostdin", "-loglevel", "error", "-y"};
        return runToEnd("ffmpeg", making + arguments, scratch.path()).exitCode == 0;
    }

    bool makeH264(const QString &source, const QStringList &options, const QString &name)
    {
        return makeMedia(QStringList{"-f", "lavfi", "-i", source, "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt",
                                     "yuv420p"} +
                         options + QStringList{name});
    }

private slots:
    // Inputs the shared fixtures do not hold.
    void initTestCase()
    {
        const QString pictures = "testsrc=size=160x120:rate=25:duration=2";
        // An elementary stream, whose length no container states.
        QVERIFY(makeH264(pictures, {"-f", "h264"}, "raw.h264"));
        // Pictures at irregular times.
        QVERIFY(makeH264(pictures + ",select='lt(mod(n\\,5)\\,2)'", {"-fps_mode", "vfr"}, "variable_rate.mp4"));
        // Key pictures at 0, 4.64 and 8.08 s only, behind B-pictures, with sound throughout.
        const QStringList sparseKeys{"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=10.52", "-f",
                                     "lavfi", "-i", "sine=duration=10.52", "-c:v", "libx264", "-bf", "3", "-g", "1000",
                                     "-sc_threshold", "0", "-force_key_frames", "0,4.64,8.08", "-c:a", "aac"};
        for (const char *name : {"sparse_keys.ts", "sparse_keys.mp4", "sparse_keys.mkv", "sparse_keys.avi"})
            QVERIFY(makeMedia(sparseKeys + QStringList{QString(name)}));
        QVERIFY(makeMedia(sparseKeys.mid(0, 8) + QStringList{"-c:v", "mpeg2video", "-bf", "2", "-g", "1000",
                                                             "-sc_threshold", "1000000000", "-force_key_frames",
                                                             "0,4.64,8.08", "-c:a", "mp2", "-f", "vob",
                                                             "sparse_keys.vob"}));
        // Two transport streams joined byte by byte, as recordings are: the
        // clock goes back from 10.52 s to 3 s where the second begins; or on
        // by 8 s, which ffmpeg takes for a gap, or by 12 s, which it takes
        // for a break.
        const QStringList twice{"sparse_keys.ts", "sparse_keys.ts"};
        QVERIFY(joinRecordings(scratch.path(), twice, {"0", "3"}, "mpegts", "joined.ts"));
        QVERIFY(joinRecordings(scratch.path(), twice, {"0", "18.52"}, "mpegts", "gap_of_8s.ts"));
        QVERIFY(joinRecordings(scratch.path(), twice, {"0", "22.52"}, "mpegts", "jump_of_12s.ts"));
        // The long numbered recording cut at 500 s and joined again, its clock
        // going on by 30 s there or back by 100 s; and cut at 30 s, on a clock
        // far from 0, going back by 25 s there.
        for (const QStringList &cut :
             {QStringList{"500", "early.ts", "late.ts"}, QStringList{"30", "first.ts", "rest.ts"}}) {
            QVERIFY(makeMedia({"-i", mediaPath("long_numbers.ts"), "-t", cut.at(0), "-c", "copy", cut.at(1)}));
            QVERIFY(makeMedia({"-ss", cut.at(0), "-i", mediaPath("long_numbers.ts"), "-c", "copy", cut.at(2)}));
        }
        QVERIFY(joinRecordings(scratch.path(), {"early.ts", "late.ts"}, {"0", "530"}, "mpegts", "long_jump_on.ts"));
        QVERIFY(joinRecordings(scratch.path(), {"early.ts", "late.ts"}, {"0", "400"}, "mpegts", "long_jump_back.ts"));
        QVERIFY(joinRecordings(scratch.path(), {"first.ts", "rest.ts"}, {"20000", "20005"}, "mpegts", "long_far.ts"));
        // A picture stream that holds nothing.
        QVERIFY(makeMedia({"-f", "lavfi", "-i", pictures, "-f", "lavfi", "-i", "sine=duration=2", "-vf",
                           "trim=start=5", "-c:v", "libx264", "-c:a", "aac", "empty_picture_stream.mkv"}));
    }

    void describesEveryFileAsFfmpegDoes_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("folder");
        const QDir media(mediaPath(QString()));
        for (const QDir &folder : {media, QDir(scratch.path())}) {
            for (const QString &file : folder.entryList(QDir::Files | QDir::NoDotAndDotDot))
                QTest::newRow(qPrintable(file)) << folder.filePath(file) << QString();
        }
        QTest::newRow("a missing file") << media.filePath("no_such_file.mp4") << QString();
        QTest::newRow("a folder") << media.path() << QString();
        QTest::newRow("a name relative to the working folder") << "file:h264_aac.mp4" << media.path();
    }
    void describesEveryFileAsFfmpegDoes()
    {
        QFETCH(QString, input);
        QFETCH(QString, folder);
        const Run ffmpeg = runToEnd("ffmpeg", {"-hide_banner", "-nostdin", "-i", input}, folder);
        const Run probe = runToEnd(mediaprobe(), {input}, folder);
        QCOMPARE(withoutAddresses(probe.standardError), withoutAddresses(withoutOutputComplaint(ffmpeg.standardError)));
        QCOMPARE(probe.exitCode, ffmpeg.exitCode);
    }

    // What a file holds: a picture only where its picture stream holds one
    // (a cover is none), and whether it holds sound within a range.
    void tellsWhatAFileHolds_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("range");
        QTest::addColumn<QString>("holds");
        QTest::newRow("MP4 with both") << mediaPath("h264_aac.mp4") << QStringList() << "picture sound";
        QTest::newRow("MP3 with a cover") << mediaPath("cover.mp3") << QStringList() << "sound";
        QTest::newRow("pictures alone") << mediaPath("video_only.mp4") << QStringList{"1000000", "2000000"} << "picture";
        QTest::newRow("a picture stream that holds nothing")
            << scratch.filePath("empty_picture_stream.mkv") << QStringList() << "sound";
        QTest::newRow("not readable") << mediaPath("truncated.mp4") << QStringList() << "";
        const QString soundFrom2s = mediaPath("frame_numbers_sound_from_2s.mkv");
        QTest::newRow("sound from 2 s, before it") << soundFrom2s << QStringList{"0", "1500000"} << "picture sound";
        QTest::newRow("sound from 2 s, into it") << soundFrom2s << QStringList{"1000000", "3000000"}
                                                 << "picture sound sound-within";
        QTest::newRow("sound from 2 s, to the end") << soundFrom2s << QStringList{"3000000", "-"}
                                                    << "picture sound sound-within";
        QTest::newRow("sound for 1 s, after it") << mediaPath("frame_numbers_sound_1s.mkv")
                                                 << QStringList{"2000000", "3000000"} << "picture sound";
        QTest::newRow("a gap in the sound") << mediaPath("frame_numbers_sound_gap.mkv")
                                            << QStringList{"1200000", "1800000"} << "picture sound";
        QTest::newRow("MPEG-TS, its clock from above 0") << mediaPath("frame_numbers.ts")
                                                         << QStringList{"2000000", "3000000"}
                                                         << "picture sound sound-within";
    }
    void tellsWhatAFileHolds()
    {
        QFETCH(QString, input);
        QFETCH(QStringList, range);
        QStringList holds =
            runToEnd(mediaprobe(), QStringList{"-contents"} + range + QStringList{input}).standardOutput.split(
                '\n', Qt::SkipEmptyParts);
        holds.sort();
        QTEST(holds.join(' '), "holds");
    }

    // Where ffmpeg may seek for a cut: at the start itself where the
    // container's index leads to the key picture before it, else shortly
    // before the key picture that precedes the start, with the input's own
    // stamps kept where they may jump; from the beginning where the clock
    // jumps within the cut. However far into the file the cut lies.
    void findsWhereACutMaySeek_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("track");
        QTest::addColumn<double>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<double>("earliest"); // -1: from the beginning
        QTest::addColumn<double>("latest");
        QTest::addColumn<bool>("keepsStamps");
        for (const char *indexed : {"sparse_keys.mp4", "sparse_keys.mkv", "sparse_keys.avi"}) {
            for (const double start : {2.0, 5.0, 9.0}) {
                QTest::addRow("%s at %g s", indexed, start)
                    << scratch.filePath(indexed) << "picture" << start << "-" << start << start << false;
            }
        }
        for (const char *stream : {"sparse_keys.ts", "sparse_keys.vob"}) {
            QTest::addRow("%s at 2 s: its beginning", stream)
                << scratch.filePath(stream) << "picture" << 2.0 << "-" << -1.0 << -1.0 << false;
            QTest::addRow("%s at 5 s: before 4.64 s", stream)
                << scratch.filePath(stream) << "picture" << 5.0 << "-" << 3.0 << 4.64 << true;
            QTest::addRow("%s at 9 s: before 8.08 s", stream)
                << scratch.filePath(stream) << "picture" << 9.0 << "-" << 6.5 << 8.08 << true;
        }
        QTest::newRow("MPEG-TS sound at 9 s") << scratch.filePath("sparse_keys.ts") << "sound" << 9.0 << "-" << 8.0 << 9.0
                                              << true;
        QTest::newRow("the clock starting again within the cut")
            << scratch.filePath("joined.ts") << "picture" << 9.0 << "12000000" << -1.0 << -1.0 << false;
        // ffmpeg's own seek takes the stamps to rise through the whole file.
        QTest::newRow("before the clock starts again") << scratch.filePath("joined.ts") << "picture" << 9.0 << "10000000"
                                                       << -1.0 << -1.0 << false;
        QTest::newRow("after the clock jumps on") << scratch.filePath("jump_of_12s.ts") << "picture" << 14.0 << "15000000"
                                                  << -1.0 << -1.0 << false;
        for (const QString container : {"mp4", "mkv", "avi", "ts", "mpg"}) {
            const bool mayJump = container == "ts" || container == "mpg";
            QTest::addRow("%s at 16:50", qPrintable(container))
                << mediaPath("long_numbers." + container) << "picture" << 1010.0 << "1012000000"
                << (mayJump ? 1000.0 : 1010.0) << 1010.0 << mayJump;
        }
        QTest::newRow("sound alone at 16:50") << mediaPath("long_numbers.mp4") << "sound" << 1010.0 << "-" << 1009.0
                                              << 1010.0 << false;
    }
    void findsWhereACutMaySeek()
    {
        QFETCH(QString, input);
        QFETCH(QString, track);
        QFETCH(double, start);
        QFETCH(QString, end);
        QFETCH(double, earliest);
        QFETCH(double, latest);
        const Run run = runToEnd(mediaprobe(), {"-seekpoint", QString::number(qint64(start * 1e6)), end, track, input});
        QCOMPARE(run.exitCode, 0);
        const QStringList lines = run.standardOutput.split('\n', Qt::SkipEmptyParts);
        const QString seekLine = lines.filter(QRegularExpression("^(seek|beginning)")).value(0);
        const double seek = seekLine == "beginning" ? -1.0 : seekLine.mid(5).toLongLong() / 1e6;
        QVERIFY2(seek >= earliest && seek <= latest, qPrintable(run.standardOutput));
        QTEST(lines.contains("keep-stamps"), "keepsStamps");
    }

    // Whether an input's own stamps are those of a read from its beginning:
    // its clock has no break that ffmpeg corrects, over the whole input, and,
    // looked at more closely, up to the range's end on the input's own clock.
    // A long one's clock is read at places spread over it.
    void tellsWhetherItsClockRunsSteadily_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("end"); // microseconds after the input's start, "-": its end
        QTest::addColumn<bool>("steady");
        QTest::newRow("a transport stream") << scratch.filePath("sparse_keys.ts") << "-" << true;
        QTest::newRow("MP4, whose stamps do not jump") << scratch.filePath("sparse_keys.mp4") << "-" << true;
        QTest::newRow("the clock going back") << scratch.filePath("joined.ts") << "-" << false;
        QTest::newRow("a gap of 8 s") << scratch.filePath("gap_of_8s.ts") << "-" << true;
        QTest::newRow("a jump of 12 s") << scratch.filePath("jump_of_12s.ts") << "-" << false;
        QTest::newRow("a long recording") << mediaPath("long_numbers.ts") << "-" << true;
        QTest::newRow("a long recording going on by 30 s") << scratch.filePath("long_jump_on.ts") << "-" << false;
        QTest::newRow("a long recording going back by 100 s") << scratch.filePath("long_jump_back.ts") << "-" << false;
        // Seen only where it is looked at closely, up to the range's end on the input's own clock.
        QTest::newRow("far from 0, going back by 25 s before the range's end")
            << scratch.filePath("long_far.ts") << "42000000" << false;
    }
    void tellsWhetherItsClockRunsSteadily()
    {
        QFETCH(QString, input);
        QFETCH(QString, end);
        const Run run = runToEnd(mediaprobe(), {"-seekpoint", "40000000", end, "picture", input});
        QCOMPARE(run.exitCode, 0);
        QTEST(run.standardOutput.split('\n').contains("steady-clock"), "steady");
    }
};

QTEST_GUILESS_MAIN(MrqencMediaProbeTest)
#include "test_mrqenc_mediaprobe.moc"
