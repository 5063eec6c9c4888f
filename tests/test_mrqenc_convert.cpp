// Conversions and merges through the encoder with the real ffmpeg, and the
// checks that refuse a job before ffmpeg starts.
#include "numberedclip.h"
#include "testmedia.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Run {
    int exitCode = -1;
    QString errorText;
};

Run runEncoder(const QStringList &arguments)
{
    QProcess encoder;
    encoder.start(QDir(builtProgramFolder()).filePath("mrqenc"), arguments);
    encoder.waitForFinished(60000);
    return {encoder.exitCode(), QString::fromLatin1(encoder.readAllStandardError())};
}

// "codec_type,width,height" per stream and the duration, as ffprobe reports them.
QStringList streamsOf(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-show_entries", "stream=codec_type,width,height", "-of", "csv=p=0", path});
    ffprobe.waitForFinished(30000);
    return QString::fromLatin1(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

double durationOf(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", path});
    ffprobe.waitForFinished(30000);
    return ffprobe.readAllStandardOutput().trimmed().toDouble();
}

// "codec_name,sample_rate,channels" of the first sound stream.
QString soundOf(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "a:0", "-show_entries",
                              "stream=codec_name,sample_rate,channels", "-of", "csv=p=0", path});
    ffprobe.waitForFinished(30000);
    return QString::fromLatin1(ffprobe.readAllStandardOutput()).trimmed();
}

int packetCount(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-count_packets", "-show_entries", "stream=nb_read_packets", "-of",
                              "csv=p=0", path});
    ffprobe.waitForFinished(30000);
    return ffprobe.readAllStandardOutput().trimmed().toInt();
}

// "display_aspect_ratio pix_fmt r_frame_rate" of the first picture stream.
QString pictureOf(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                              "stream=display_aspect_ratio,pix_fmt,r_frame_rate", "-of", "csv=p=0", path});
    ffprobe.waitForFinished(30000);
    return QString::fromLatin1(ffprobe.readAllStandardOutput()).replace(',', ' ').trimmed();
}

// Each input with the scale to the group's size, as the converter writes a merge.
QStringList mergeInputs(const QStringList &fixtures, const QString &scale)
{
    QStringList inputs;
    for (const QString &fixture : fixtures)
        inputs << "-vf" << scale << "-i" << mediaPath(fixture);
    return inputs;
}

bool hasFinalStatistics(const QString &text)
{
    return text.contains("time=") && text.contains("video:") && text.contains("audio:") && text.contains("headers:") &&
           text.contains("overhead");
}

bool endsWithStatistics(const QString &text)
{
    return hasFinalStatistics(text) && !text.contains("Error while decoding stream");
}

// "codec_type,start_time,duration,nb_read_frames" of each stream, frames counted by decoding.
QStringList decodedStreamsOf(const QString &path)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-count_frames", "-show_entries",
                              "stream=codec_type,start_time,nb_read_frames,duration", "-of", "csv=p=0", path});
    ffprobe.waitForFinished(30000);
    return QString::fromLatin1(ffprobe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QImage firstPictureOf(const QString &path)
{
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg", {"-v", "error", "-i", path, "-frames:v", "1", "-f", "image2pipe", "-c:v", "png", "-"});
    ffmpeg.waitForFinished(30000);
    return QImage::fromData(ffmpeg.readAllStandardOutput(), "PNG");
}

bool makeMedia(const QString &folder, const QStringList &arguments)
{
    QProcess ffmpeg;
    ffmpeg.setWorkingDirectory(folder);
    ffmpeg.start("ffmpeg", QStringList{"-hide_banner", "-nostdin", "-loglevel", "error", "-y"} + arguments);
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitCode() == 0;
}

const QStringList x264Output{"-b:v", "300K", "-vcodec", "libx264", "-fpre", "x264/libx264-superfast.ffpreset",
                             "-threads", "0", "-acodec", "libfaac", "-ab", "64K"};

} // namespace

class MrqencConvertTest : public QObject {
    Q_OBJECT
private:
    ScratchProgramFolder *folder = nullptr;
    // Clips of 10.52 s whose pictures tell their number, with B-pictures and
    // key pictures only at 0, 4.64 and 8.08 s, and sound throughout; and
    // clips whose pictures end at 5 s while their sound goes on to 10 s, and
    // one whose sound ends at 5 s while its pictures go on to 10 s.
    QTemporaryDir clips;

    QString output(const QString &name) const { return folder->filePath(name); }

private slots:
    void initTestCase()
    {
        const QStringList numbered{"-f", "lavfi", "-i",
                                   QString("color=c=black:size=64x48:rate=25:duration=10.52,format=yuv420p,") +
                                       longNumberedPictures,
                                   "-f", "lavfi", "-i", "sine=frequency=440:duration=10.52"};
        const QStringList sparseKeys{"-g", "1000", "-force_key_frames", "0,4.64,8.08"};
        // Each encoder's own way of leaving scene changes without a key picture.
        const QStringList h264 = QStringList{"-c:v", "libx264", "-bf", "3", "-sc_threshold", "0"} + sparseKeys +
                                 QStringList{"-c:a", "aac"};
        QVERIFY(makeMedia(clips.path(), numbered + h264 + QStringList{"numbered.ts"}));
        QVERIFY(makeMedia(clips.path(), numbered + h264 + QStringList{"numbered.mp4"}));
        QVERIFY(makeMedia(clips.path(), numbered + h264 + QStringList{"numbered.mkv"}));
        // Small pictures share their packets, so that most of them have no stamp of their own.
        QVERIFY(makeMedia(clips.path(), numbered +
                                            QStringList{"-c:v", "mpeg2video", "-bf", "2", "-q:v", "2", "-sc_threshold",
                                                        "1000000000"} +
                                            sparseKeys + QStringList{"-c:a", "mp2", "-f", "mpeg", "numbered.mpg"}));
        const QStringList shortPictures{"-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=5", "-f", "lavfi",
                                        "-i", "sine=duration=10"};
        QVERIFY(makeMedia(clips.path(), shortPictures + h264 + QStringList{"short_pictures.mp4"}));
        QVERIFY(makeMedia(clips.path(), shortPictures + h264 + QStringList{"short_pictures.ts"}));
        QVERIFY(makeMedia(clips.path(), QStringList{"-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=10", "-f",
                                                    "lavfi", "-i", "sine=duration=5"} +
                                            h264 + QStringList{"short_sound.mp4"}));
    }

    void init() { folder = new ScratchProgramFolder; }
    void cleanup()
    {
        delete folder;
        folder = nullptr;
    }

    void watermarkCropScaleAndColour()
    {
        QImage logo(40, 30, QImage::Format_RGB32);
        logo.fill(Qt::white);
        QVERIFY(logo.save("tmp/avsifile0.png"));
        const QString out = output("plain.mp4");
        const Run run = runEncoder(
            QStringList{"-i", mediaPath("h264_aac.mp4"), "-vf",
                        "movie=tmp/avsifile0.png[logo];[in][logo]overlay=8:4,crop=304:224:8:4,scale=161:121,"
                        "mp=eq2=1.0:0.8:0.1:1.2",
                        "-y"} +
            x264Output + QStringList{"-aspect", "161:121", out});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(endsWithStatistics(run.errorText), qPrintable(run.errorText.right(400)));
        QCOMPARE(streamsOf(out), QStringList({"video,160,120", "audio"}));
        QVERIFY(qAbs(durationOf(out) - 4.0) < 0.2);
    }

    void audioOnlyJob()
    {
        const QString out = output("sound.mp3");
        // A picture chain, even one naming a missing watermark, does not matter without a picture.
        const Run run = runEncoder({"-i", mediaPath("audio.wav"), "-vf",
                                    "movie=tmp/avsifile9.png[logo];[in][logo]overlay=0:0,scale=0:0,mp=eq2=1.0:1:0:1",
                                    "-y", "-aspect", "",
                                    "-vn", "-acodec", "libmp3lame", "-ab", "64K", out});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(endsWithStatistics(run.errorText), qPrintable(run.errorText.right(400)));
        QCOMPARE(streamsOf(out), QStringList({"audio"}));
        QVERIFY(qAbs(durationOf(out) - 4.0) < 0.2);
    }

    // The converter refuses such a job itself; the encoder leaves it to ffmpeg, which fails and writes nothing.
    void soundOnlyFileOfAPictureOnlySource()
    {
        const QString out = output("silent.mp3");
        const Run run = runEncoder({"-i", mediaPath("video_only.mp4"), "-y", "-vn", "-acodec", "libmp3lame", out});
        QVERIFY(run.exitCode != 0);
        QVERIFY2(run.errorText.contains("does not contain any stream"), qPrintable(run.errorText));
        QVERIFY(!QFile::exists(out));
    }

    // AMR-NB at each mode the profile offers: 20 ms frames of 8 kHz mono
    // sound in the AMR storage format, as long as the source.
    void amrNbModes_data()
    {
        QTest::addColumn<QString>("bitrate");
        QTest::addColumn<QByteArray>("frameHeader"); // the mode in the header of each frame
        QTest::newRow("4.75 kbit/s") << "4.75K" << QByteArray("\x04", 1);
        QTest::newRow("7.95 kbit/s") << "7.95K" << QByteArray("\x2c", 1);
        QTest::newRow("12.2 kbit/s") << "12.2K" << QByteArray("\x3c", 1);
    }
    void amrNbModes()
    {
        QFETCH(QString, bitrate);
        QFETCH(QByteArray, frameHeader);
        const QString out = output("speech.amr");
        const Run run = runEncoder({"-i", mediaPath("h264_aac.mp4"), "-y", "-vn", "-acodec", "libopencore_amrnb", "-ar",
                                    "8000", "-ab", bitrate, "-ac", "1", out});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(endsWithStatistics(run.errorText), qPrintable(run.errorText.right(400)));
        QCOMPARE(soundOf(out), QString("amr_nb,8000,1"));
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray written = file.readAll();
        QVERIFY(written.startsWith("#!AMR\n"));
        QCOMPARE(written.mid(6, 1), frameHeader);
        QVERIFY2(qAbs(packetCount(out) * 0.02 - durationOf(mediaPath("h264_aac.mp4"))) < 0.1,
                 qPrintable(QString::number(packetCount(out))));
    }

    // An edited job trims from 0 s: a recording cut short, whose index is
    // missing, still converts as far as it goes instead of into nothing.
    void trimFromTheStartOfACutRecording()
    {
        const QString out = output("cut.mp4");
        const Run run = runEncoder(QStringList{"-ss", "0", "-t", "4", "-i", mediaPath("cut_short.mkv"), "-vf",
                                               "scale=320:240", "-y"} +
                                   x264Output + QStringList{out});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(durationOf(out) > 1.5, qPrintable(run.errorText.right(400)));
    }

    // A trim converts the pictures and the sound of its range, both from its
    // start, whatever the container and wherever its key pictures lie.
    void trimHoldsItsRange_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::addColumn<QStringList>("trim");
        QTest::addColumn<int>("firstPicture");
        QTest::addColumn<int>("pictures");
        for (const QString clip : {"numbered.ts", "numbered.mpg", "numbered.mp4", "numbered.mkv"}) {
            for (const int start : {2, 5, 9}) {
                QTest::addRow("%s from %d s for 1 s", qPrintable(clip), start)
                    << clip << QStringList{"-ss", QString::number(start), "-t", "1"} << start * 25 << 25;
            }
            QTest::addRow("%s from 9 s to the end", qPrintable(clip)) << clip << QStringList{"-ss", "9"} << 225 << 38;
        }
    }
    void trimHoldsItsRange()
    {
        QFETCH(QString, clip);
        QFETCH(QStringList, trim);
        QFETCH(int, firstPicture);
        QFETCH(int, pictures);
        const QString out = output("trimmed.mp4");
        const Run run = runEncoder(trim + QStringList{"-i", QDir(clips.path()).filePath(clip), "-y"} + x264Output +
                                   QStringList{out});
        QVERIFY2(run.exitCode == 0, qPrintable(run.errorText.right(600)));
        // A seek into a program stream may cut a sound frame, which then fails to decode before the range.
        QVERIFY2(hasFinalStatistics(run.errorText), qPrintable(run.errorText.right(400)));
        const QStringList streams = decodedStreamsOf(out);
        QCOMPARE(streams.size(), 2);
        const QStringList picture = streams.at(0).split(',');
        const QStringList sound = streams.at(1).split(',');
        QCOMPARE(picture.at(0), QString("video"));
        QCOMPARE(sound.at(0), QString("audio"));
        // Within one picture, and within a sound frame or two, both starting together.
        QVERIFY2(qAbs(picture.at(3).toInt() - pictures) <= 1, qPrintable(streams.join(' ')));
        QVERIFY2(qAbs(sound.at(2).toDouble() - pictures / 25.0) <= 0.05, qPrintable(streams.join(' ')));
        QVERIFY2(qAbs(picture.at(1).toDouble() - sound.at(1).toDouble()) <= 0.04, qPrintable(streams.join(' ')));
        QCOMPARE(longClipFrameNumber(firstPictureOf(out)), firstPicture);
    }

    // A conversion that ends well but wrote no picture, where its source has
    // pictures and the output takes them, fails with its reason.
    void outputWithoutPicturesFails_data()
    {
        QTest::addColumn<QString>("clip");
        QTest::newRow("MP4") << "short_pictures.mp4";
        QTest::newRow("MPEG-TS") << "short_pictures.ts";
    }
    void outputWithoutPicturesFails()
    {
        QFETCH(QString, clip);
        const QString out = output("after_the_pictures.mp4");
        const Run run = runEncoder(QStringList{"-ss", "7", "-t", "1", "-i", QDir(clips.path()).filePath(clip), "-y"} +
                                   x264Output + QStringList{out});
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorText.count("Error while decoding stream"), 1);
        QVERIFY2(run.errorText.contains("\nmrqenc: the output holds no picture, though its source has pictures\n"),
                 qPrintable(run.errorText.right(400)));
    }

    // The same range as sound alone is whole: no picture was asked for.
    void soundOnlyTrimAfterThePictures()
    {
        const QString out = output("after_the_pictures.mp3");
        const Run run = runEncoder({"-ss", "7", "-t", "1", "-i", QDir(clips.path()).filePath("short_pictures.mp4"),
                                    "-y", "-vn", "-acodec", "libmp3lame", "-ab", "64K", out});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(streamsOf(out), QStringList({"audio"}));
        QVERIFY2(qAbs(durationOf(out) - 1.0) < 0.1, qPrintable(QString::number(durationOf(out))));
    }

    // A part after the sound's end: its pictures alone are whole, but a
    // sound-only file of it would hold nothing and fails.
    void trimAfterTheSound_data()
    {
        QTest::addColumn<QStringList>("outputOptions");
        QTest::addColumn<QString>("outputName");
        QTest::addColumn<QString>("reason"); // empty: converted
        QTest::newRow("pictures") << x264Output << "after_the_sound.mp4" << "";
        QTest::newRow("sound only") << QStringList{"-vn", "-acodec", "libmp3lame", "-ab", "64K"} << "after_the_sound.mp3"
                                    << "mrqenc: the output holds neither picture nor sound\n";
    }
    void trimAfterTheSound()
    {
        QFETCH(QStringList, outputOptions);
        QFETCH(QString, outputName);
        QFETCH(QString, reason);
        const QString out = output(outputName);
        const Run run = runEncoder(QStringList{"-ss", "7", "-t", "1", "-i", QDir(clips.path()).filePath("short_sound.mp4"),
                                               "-y"} +
                                   outputOptions + QStringList{out});
        QCOMPARE(run.exitCode, reason.isEmpty() ? 0 : 1);
        QVERIFY2(run.errorText.contains(reason), qPrintable(run.errorText.right(400)));
        if (reason.isEmpty())
            QCOMPARE(streamsOf(out), QStringList({"video,64,48"}));
    }

    void mergeOfDifferentSizesLastsTheSum()
    {
        const QString small = output("small.mp4");
        QProcess maker;
        maker.start("ffmpeg", {"-hide_banner", "-nostdin", "-loglevel", "error", "-f", "lavfi", "-i",
                               "testsrc=size=176x144:rate=25:duration=1", "-c:v", "libx264", "-preset", "ultrafast",
                               "-pix_fmt", "yuv420p", small});
        QVERIFY(maker.waitForFinished(30000) && maker.exitCode() == 0);
        const QString out = output("merged.mp4");
        const Run run = runEncoder(QStringList{"-si", "-y", "-vf", "scale=320:240", "-i", mediaPath("pal_16x15.mp4"),
                                               "-vf", "scale=320:240,mp=eq2=1.0:1:0.1:1", "-i", mediaPath("h264_aac.mp4"),
                                               "-vf", "", "-i", small} +
                                   x264Output + QStringList{"-aspect", "320:240", out});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(endsWithStatistics(run.errorText), qPrintable(run.errorText.right(400)));
        QCOMPARE(streamsOf(out), QStringList({"video,320,240", "audio"}));
        QVERIFY2(qAbs(durationOf(out) - 7.0) < 0.3, qPrintable(QString::number(durationOf(out))));
    }

    // Parts of other frame rates (or a part without a picture) are brought to
    // the first part's rate: the merge ends, and lasts the sum of its parts.
    void mergeOfMixedFrameRatesLastsTheSum_data()
    {
        QTest::addColumn<QStringList>("fixtures");
        QTest::addColumn<QStringList>("outputOptions");
        QTest::addColumn<QString>("outputName");
        QTest::addColumn<double>("seconds");
        const QStringList mpeg4Output{"-b:v", "300K", "-vcodec", "mpeg4", "-acodec", "libmp3lame", "-ab", "64K"};
        const QStringList mixedRates{"rate_30.mp4", "rate_25.mp4", "rate_24.mp4"};
        QTest::newRow("30, 25 and 24 fps into H.264") << mixedRates << x264Output << "merged.mp4" << 6.0;
        QTest::newRow("30, 25 and 24 fps into MPEG-4 AVI") << mixedRates << mpeg4Output << "merged.avi" << 6.0;
        QTest::newRow("video and audio-only") << QStringList{"rate_30.mp4", "audio.mp3"} << x264Output << "merged.mp4"
                                              << 6.0;
    }
    void mergeOfMixedFrameRatesLastsTheSum()
    {
        QFETCH(QStringList, fixtures);
        QFETCH(QStringList, outputOptions);
        QFETCH(QString, outputName);
        QFETCH(double, seconds);
        const QString out = output(outputName);
        const Run run = runEncoder(QStringList{"-si", "-y"} + mergeInputs(fixtures, "scale=320:240") + outputOptions +
                                   QStringList{out});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(endsWithStatistics(run.errorText), qPrintable(run.errorText.right(400)));
        QVERIFY2(qAbs(durationOf(out) - seconds) < 0.3, qPrintable(QString::number(durationOf(out))));
        QCOMPARE(pictureOf(out).section(' ', 2), QString("30/1"));
    }

    // The display aspect of the source stays unless the list names one, and
    // device codecs get 8-bit 4:2:0 from a 10-bit 4:2:2 source.
    void pictureOfTheOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        const QString anamorphic = mediaPath("anamorphic_16x9.mp4");
        const QString tenBit = mediaPath("ten_bit_422.mp4");
        QTest::newRow("anamorphic 16:9 at its own size")
            << QStringList{"-i", anamorphic, "-vf", "scale=1440:1080", "-y"} + x264Output << "16:9 yuv420p 25/1";
        QTest::newRow("anamorphic 16:9 made smaller")
            << QStringList{"-i", anamorphic, "-vf", "scale=640:480", "-y"} + x264Output << "16:9 yuv420p 25/1";
        QTest::newRow("PAL 4:3 of 16:15 pixels")
            << QStringList{"-i", mediaPath("pal_16x15.mp4"), "-vf", "scale=720:576", "-y"} + x264Output
            << "4:3 yuv420p 25/1";
        QTest::newRow("an aspect the list names")
            << QStringList{"-i", anamorphic, "-vf", "scale=640:480", "-y", "-aspect", "4:3"} + x264Output
            << "4:3 yuv420p 25/1";
        QTest::newRow("merge led by an anamorphic clip")
            << QStringList{"-si", "-y"} + mergeInputs({"anamorphic_16x9.mp4", "h264_aac.mp4"}, "scale=640:480") +
                   x264Output
            << "16:9 yuv420p 25/1";
        QTest::newRow("10-bit 4:2:2 into H.264") << QStringList{"-i", tenBit, "-y"} + x264Output << "4:3 yuv420p 25/1";
        QTest::newRow("10-bit 4:2:2 into MPEG-2")
            << QStringList{"-i", tenBit, "-y", "-vcodec", "mpeg2video", "-acodec", "mp2"} << "4:3 yuv420p 25/1";
    }
    void pictureOfTheOutput()
    {
        QFETCH(QStringList, arguments);
        const QString out = output(arguments.contains("mpeg2video") ? "picture.mpg" : "picture.mp4");
        const Run run = runEncoder(arguments + QStringList{out});
        QCOMPARE(run.exitCode, 0);
        QTEST(pictureOf(out), "expected");
    }

    void refusedBeforeStarting_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        const QString input = mediaPath("h264_aac.mp4");
        QTest::newRow("input missing") << QStringList{"-i", mediaPath("gone.mp4"), "-y", "out.mp4"} << "input file missing";
        QTest::newRow("output folder missing") << QStringList{"-i", input, "-y", "no/such/folder/out.mp4"}
                                               << "output folder missing";
        QTest::newRow("watermark missing")
            << QStringList{"-i", input, "-vf", "movie=tmp/avsifile9.png[logo];[in][logo]overlay=0:0", "-y", "out.mp4"}
            << "watermark image missing";
        QTest::newRow("watermark path with graph characters")
            << QStringList{"-i", input, "-vf", "movie=tmp/a,b.png[logo];[in][logo]overlay=0:0", "-y", "out.mp4"}
            << "special characters";
        QTest::newRow("H.263 size") << QStringList{"-i", input, "-vf", "scale=320:240", "-y", "-vcodec", "h263", "out.3gp"}
                                    << "H.263 takes only";
        QTest::newRow("H.263 source size") << QStringList{"-i", input, "-y", "-vcodec", "h263", "out.3gp"}
                                           << "not 320x240";
        QTest::newRow("MPEG-1 frame rate") << QStringList{"-i", input, "-y", "-r", "15", "-vcodec", "mpeg1video", "out.mpg"}
                                           << "MPEG-1 takes only";
        QTest::newRow("MS-MPEG-4 v1") << QStringList{"-i", input, "-y", "-vcodec", "msmpeg4v1", "out.avi"}
                                      << "MS-MPEG-4 v1";
        const QString pictures = mediaPath("video_only.mp4");
        QTest::newRow("sound-only merge of picture-only sources")
            << QStringList{"-si", "-y", "-vf", "", "-i", pictures, "-vf", "", "-i", pictures, "-vn", "-acodec", "pcm_s16le",
                           "out.wav"}
            << "none of the sources has sound";
        QTest::newRow("merge input missing")
            << QStringList{"-si", "-y", "-vf", "", "-i", input, "-vf", "", "-i", mediaPath("gone.mp4"), "out.mp4"}
            << "input file missing";
        QTest::newRow("merge without anything") << QStringList{"-si"} << "no input file given";
        QTest::newRow("input replaced by a FIFO") << QStringList{"-i", "fifo.mp4", "-y", "out.mp4"}
                                                  << "input is not a regular file";
        QTest::newRow("merge input replaced by a FIFO")
            << QStringList{"-si", "-y", "-vf", "", "-i", input, "-vf", "", "-i", "fifo.mp4", "out.mp4"}
            << "input is not a regular file";
        QTest::newRow("input replaced by a link to a FIFO") << QStringList{"-i", "fifo link.mp4", "-y", "out.mp4"}
                                                            << "input is not a regular file";
        QTest::newRow("input replaced by a folder") << QStringList{"-i", "folder.mp4", "-y", "out.mp4"}
                                                    << "input is not a regular file";
        QTest::newRow("input a link to a device") << QStringList{"-i", "zero.mp4", "-y", "out.mp4"}
                                                  << "input is not a regular file";
        QTest::newRow("input a device") << QStringList{"-i", "/dev/zero", "-y", "out.mp4"}
                                        << "input is not a regular file";
        if (geteuid() != 0) {
            QTest::newRow("output folder not writable") << QStringList{"-i", input, "-y", "locked/out.mp4"}
                                                        << "not writable";
        }
    }
    void refusedBeforeStarting()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        QDir().mkdir("locked");
        QFile::setPermissions("locked", QFile::ReadOwner | QFile::ExeOwner);
        QFile comma("tmp/a,b.png");
        QVERIFY(comma.open(QIODevice::WriteOnly) && comma.write("x") == 1);
        comma.close();
        QCOMPARE(mkfifo("fifo.mp4", 0600), 0);
        QVERIFY(QFile::link("fifo.mp4", "fifo link.mp4"));
        QVERIFY(QDir().mkdir("folder.mp4"));
        QVERIFY(QFile::link("/dev/zero", "zero.mp4"));

        const Run run = runEncoder(arguments);
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.errorText.count("Error while decoding stream"), 1);
        QVERIFY2(run.errorText.startsWith("mrqenc: ") && run.errorText.contains(reason), qPrintable(run.errorText));
        QVERIFY(!QFile::exists(arguments.last()));
        QFile::setPermissions("locked", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
};

QTEST_GUILESS_MAIN(MrqencConvertTest)
#include "test_mrqenc_convert.moc"
