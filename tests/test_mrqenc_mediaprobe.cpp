// The encoder's probe program describes every file exactly as "ffmpeg -i"
// does, so that it can stand in for ffmpeg when files are added; it tells
// what a file holds and where ffmpeg may seek it for a cut.
#include "testmedia.h"
#include "deadline.h"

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
        for (const char *name : {"sparse_keys.ts", "sparse_keys.mp4", "sparse_keys.mkv"})
            QVERIFY(makeMedia(sparseKeys + QStringList{QString(name)}));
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
    // (a cover is none), and where its sound ends after the file's start.
    void tellsWhatAFileHolds_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("holds");
        QTest::addColumn<double>("soundEnd"); // -1: not told
        QTest::newRow("MP4 with both") << mediaPath("h264_aac.mp4") << "picture sound" << 4.0;
        QTest::newRow("MP3 with a cover") << mediaPath("cover.mp3") << "sound" << 4.05;
        QTest::newRow("pictures alone") << mediaPath("video_only.mp4") << "picture" << -1.0;
        QTest::newRow("MPEG-TS, its clock from above 0") << mediaPath("frame_numbers.ts") << "picture sound" << 4.0;
        QTest::newRow("Matroska, sound for 1 s") << mediaPath("frame_numbers_sound_1s.mkv") << "picture sound" << 1.0;
        QTest::newRow("Matroska, sound from 2 s to 4 s") << mediaPath("frame_numbers_sound_from_2s.mkv")
                                                         << "picture sound" << 4.0;
        QTest::newRow("Matroska, its clock from 10 s") << mediaPath("frame_numbers_from_10s.mkv") << "picture sound"
                                                       << 4.0;
        QTest::newRow("a picture stream that holds nothing") << scratch.filePath("empty_picture_stream.mkv") << "sound"
                                                             << 2.0;
        QTest::newRow("not readable") << mediaPath("truncated.mp4") << "" << -1.0;
    }
    void tellsWhatAFileHolds()
    {
        QFETCH(QString, input);
        QFETCH(double, soundEnd);
        QStringList holds;
        double told = -1;
        for (const QString &line : runToEnd(mediaprobe(), {"-contents", input}).standardOutput.split('\n')) {
            if (line.startsWith("sound-end "))
                told = line.mid(10).toDouble();
            else if (!line.isEmpty())
                holds << line;
        }
        holds.sort();
        QTEST(holds.join(' '), "holds");
        QVERIFY2(qAbs(told - soundEnd) < 0.03, qPrintable(QString::number(told)));
    }

    // Where ffmpeg may seek for a cut: at the start itself where the
    // container's index leads to the key picture before it, else shortly
    // before the key picture that precedes the start.
    void findsWhereACutMaySeek_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("track");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("earliest");
        QTest::addColumn<double>("latest");
        for (const char *indexed : {"sparse_keys.mp4", "sparse_keys.mkv"}) {
            for (const double start : {2.0, 5.0, 9.0})
                QTest::addRow("%s at %g s", indexed, start) << QString(indexed) << "picture" << start << start << start;
        }
        QTest::newRow("MPEG-TS at 2 s: its beginning") << "sparse_keys.ts" << "picture" << 2.0 << 0.0 << 0.0;
        QTest::newRow("MPEG-TS at 5 s: before 4.64 s") << "sparse_keys.ts" << "picture" << 5.0 << 3.5 << 4.64;
        QTest::newRow("MPEG-TS at 9 s: before 8.08 s") << "sparse_keys.ts" << "picture" << 9.0 << 6.9 << 8.08;
        QTest::newRow("MPEG-TS sound at 9 s") << "sparse_keys.ts" << "sound" << 9.0 << 8.0 << 9.0;
    }
    void findsWhereACutMaySeek()
    {
        QFETCH(QString, input);
        QFETCH(QString, track);
        QFETCH(double, start);
        QFETCH(double, earliest);
        QFETCH(double, latest);
        const Run run = runToEnd(mediaprobe(), {"-seekpoint", QString::number(qint64(start * 1e6)), track,
                                                scratch.filePath(input)});
        QCOMPARE(run.exitCode, 0);
        const double seek = run.standardOutput.trimmed().toLongLong() / 1e6;
        QVERIFY2(seek >= earliest && seek <= latest, qPrintable(run.standardOutput));
    }
};

QTEST_GUILESS_MAIN(MrqencMediaProbeTest)
#include "test_mrqenc_mediaprobe.moc"
