// The output values a job shows follow what its argument list writes: the
// crop and the scale of its picture chain, the audio bitrate the encoder takes
// or chooses, and the trimmed length of the estimate.
#include "jobcore/writtenoutput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QStringList cropTo160x200 = {"-cropleft", "40", "-croptop", "20", "-cropright", "120", "-cropbottom", "20",
                                   "-cropWidth", "160", "-cropHeight", "200"};

// A job of 'source' ("WxH aspect audio-codec seconds"; "-" for none) with
// 'middle' between its input and the output (a trim at its front goes before
// the input), shown with a chosen video bitrate.
struct Job {
    JobProperties properties;
    QStringList arguments;
};

Job jobOf(const QString &source, const QStringList &middle)
{
    const QStringList facts = source.split(' ');
    Job job;
    const auto given = [&](int index) { return facts.value(index) == "-" ? QString() : facts.value(index); };
    job.properties.sourceFrameSize = given(0);
    job.properties.sourceAspect = given(1);
    job.properties.sourceAudioCodec = given(2);
    job.properties.durationSeconds = facts.value(3).toLongLong();
    job.properties.outputFrameRate = job.properties.hasVideo() ? "25" : "";
    job.properties.outputVideoBitrate = "800";
    const qsizetype trimLength = middle.startsWith("-ss") ? 4 : 0;
    job.arguments = middle.mid(0, trimLength) + QStringList{"-i", "in.mp4"} + middle.mid(trimLength)
                    + QStringList{"out.mp4"};
    return job;
}

// "size video-kbit/s audio-kbit/s estimate" as shown.
QString shownOf(const JobProperties &properties)
{
    return QStringList{properties.outputFrameSize, properties.outputVideoBitrate, properties.outputAudioBitrate,
                       properties.estimatedSizeMB}
        .join(' ');
}

} // namespace

class WrittenOutputTest : public QObject {
    Q_OBJECT

    QTemporaryDir programFolder;

private slots:
    void initTestCase()
    {
        QVERIFY(QDir(programFolder.path()).mkpath("x264"));
        QFile preset(programFolder.filePath("x264/ipod.ffpreset"));
        QVERIFY(preset.open(QIODevice::WriteOnly));
        preset.write("max_size=640x480\nmax_audio_bitrate=160\n");
    }

    void frameSize_data()
    {
        QTest::addColumn<QString>("profileFile");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("middle");
        QTest::addColumn<QString>("size");
        const QStringList h264 = {"-vcodec", "libx264"};
        const QStringList flv = {"-vcodec", "flv"};
        QTest::newRow("a crop at Auto is scaled back to the source's frame")
            << "" << "320x240 1.333" << cropTo160x200 + QStringList{"-y", "-s", "320x240"} + h264 << "320x240";
        QTest::newRow("FLV: a crop at Auto keeps its shown shape at the source's height")
            << "" << "720x576 1.333" << cropTo160x200 + QStringList{"-y", "-s", "720x576"} + flv << "492x576";
        QTest::newRow("FLV: anamorphic at Auto in square pixels")
            << "" << "720x480 1.778" << QStringList{"-y", "-s", "720x480"} + flv << "854x480";
        QTest::newRow("FLV: a chosen size holds the picture on black")
            << "" << "720x480 1.778" << QStringList{"-y", "-s", "640x480"} + flv << "640x480";
        QTest::newRow("without a frame size the crop's") << "" << "320x240 1.333" << cropTo160x200 + QStringList{"-y"} + h264
                                                          << "160x200";
        QTest::newRow("odd sides are rounded down") << "" << "321x241 1.332" << QStringList{"-y", "-s", "321x241"} + h264
                                                    << "320x240";
        QTest::newRow("a one-pixel source as it is") << "" << "1x1 1.000" << QStringList{"-y", "-s", "1x1"} + h264
                                                     << "1x1";
        QTest::newRow("a device fits the crop's picture")
            << "ipod_h264.format.xml" << "720x576 1.333"
            << cropTo160x200 + QStringList{"-y", "-s", "1280x720"} + h264 << "640x360";
    }
    void frameSize()
    {
        QFETCH(QString, profileFile);
        QFETCH(QString, source);
        QFETCH(QStringList, middle);
        const Job job = jobOf(source, middle);
        QTEST(asWritten(job.properties, job.arguments, profileFile, programFolder.path()).outputFrameSize, "size");
    }

    // Nothing of a picture is shown where none is written.
    void withoutPictureNoPictureValues_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("middle");
        QTest::newRow("no video codec") << "320x240 1.333 aac 4" << QStringList{"-y", "-s", "320x240", "-vn"};
        QTest::newRow("sound alone") << "- - aac 4" << QStringList{"-y", "-vcodec", "libx264"};
    }
    void withoutPictureNoPictureValues()
    {
        QFETCH(QString, source);
        QFETCH(QStringList, middle);
        Job job = jobOf(source, middle);
        job.properties.outputVideoCodec = "H.264/MPEG-4 AVC";
        const JobProperties shown = asWritten(job.properties, job.arguments, "", programFolder.path());
        QCOMPARE(QStringList({shown.outputFrameSize, shown.outputVideoCodec, shown.outputFrameRate,
                              shown.outputVideoBitrate}),
                 QStringList({"", "", "", ""}));
    }

    // 'shown' is "size video-kbit/s audio-kbit/s estimate-MB".
    void bitratesAndEstimate_data()
    {
        QTest::addColumn<QString>("profileFile");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("middle");
        QTest::addColumn<QString>("shown");
        const auto sound = [](const QStringList &options) { return QStringList{"-y", "-vn"} + options; };
        QTest::newRow("chosen audio bitrate") << "" << "- - mp3 64" << sound({"-acodec", "libmp3lame", "-ab", "192K"})
                                              << "  192 1.500";
        QTest::newRow("MP3 at 22050 Hz: LAME's largest, 160")
            << "" << "- - mp3 64" << sound({"-acodec", "libmp3lame", "-ar", "22050", "-ab", "192K"}) << "  160 1.250";
        QTest::newRow("Auto MP3 stereo: LAME's 128")
            << "" << "- - mp3 64" << sound({"-acodec", "libmp3lame", "-ar", "44100", "-ac", "2"}) << "  128 1.000";
        QTest::newRow("Auto MP3 at 22050 Hz") << "" << "- - mp3 64" << sound({"-acodec", "libmp3lame", "-ar", "22050"})
                                              << "  64 0.500";
        QTest::newRow("Auto AAC mono") << "" << "- - aac 64" << sound({"-acodec", "libfaac", "-ac", "1"})
                                       << "  69 0.539";
        QTest::newRow("Auto AAC 5.1") << "" << "- - aac 64" << sound({"-acodec", "libfaac", "-ac", "6"})
                                      << "  341 2.664";
        QTest::newRow("Auto AC-3 stereo") << "" << "- - aac 64" << sound({"-acodec", "ac3"}) << "  192 1.500";
        QTest::newRow("Auto MP2 at 44100 Hz") << "" << "- - aac 64" << sound({"-acodec", "mp2", "-ar", "44100"})
                                              << "  384 3.000";
        QTest::newRow("Auto WMA") << "" << "- - aac 64" << sound({"-acodec", "wmav2"}) << "  128 1.000";
        QTest::newRow("PCM: its samples, whatever is chosen")
            << "" << "- - mp3 64" << sound({"-acodec", "pcm_s16le", "-ar", "44100", "-ac", "2", "-ab", "128K"})
            << "  1411 11.023";
        QTest::newRow("FLAC: the sound decides") << "" << "- - mp3 64" << sound({"-acodec", "flac"}) << "   0.000";
        QTest::newRow("no sound in the source: no audio bitrate")
            << "" << "320x240 1.333 - 64" << QStringList{"-y", "-s", "320x240", "-vcodec", "mpeg4", "-acodec", "ac3"}
            << "320x240 800  6.250";
        QTest::newRow("a sound-only source counts no video")
            << "" << "- - mp3 64" << QStringList{"-y", "-vcodec", "mpeg4", "-acodec", "libmp3lame", "-ab", "128K"}
            << "  128 1.000";
        QTest::newRow("a trim: the estimate over its length")
            << "" << "320x240 1.333 aac 64"
            << QStringList{"-ss", "10", "-t", "16", "-y", "-s", "320x240", "-vcodec", "libx264", "-acodec",
                           "libfaac", "-ab", "224K"}
            << "320x240 800 224 2.000";
        QTest::newRow("a device caps a chosen audio bitrate")
            << "ipod_h264.format.xml" << "320x240 1.333 aac 64"
            << QStringList{"-y", "-s", "320x240", "-vcodec", "libx264", "-acodec", "libfaac", "-ab", "256K"}
            << "320x240 800 160 7.500";
        QTest::newRow("a device shows no audio bitrate without sound")
            << "ipod_h264.format.xml" << "320x240 1.333 - 64"
            << QStringList{"-y", "-s", "320x240", "-vcodec", "libx264", "-acodec", "libfaac", "-ab", "256K"}
            << "320x240 800  6.250";
    }
    void bitratesAndEstimate()
    {
        QFETCH(QString, profileFile);
        QFETCH(QString, source);
        QFETCH(QStringList, middle);
        const Job job = jobOf(source, middle);
        QTEST(shownOf(asWritten(job.properties, job.arguments, profileFile, programFolder.path())), "shown");
    }
};

QTEST_GUILESS_MAIN(WrittenOutputTest)
#include "test_jobcore_writtenoutput.moc"
