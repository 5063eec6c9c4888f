// The output values a device profile's job shows: the frame size, frame rate
// and bitrates the encoder writes under the device's limits, from what the job
// chose and the source has.
#include "jobcore/deviceoutput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An iPod-like device: a 640x480 frame, 30 fps, 1500 kbit/s at peak, 160 kbit/s of sound.
const QByteArray devicePreset = "preset=superfast\nprofile=baseline\nmax_size=640x480\nmax_frame_rate=30\n"
                                "max_video_bitrate=1500\nmax_audio_bitrate=160\nmax_sample_rate=48000\n"
                                "max_channels=2\n";

// "size rate video-kbit/s audio-kbit/s" of the properties of a job whose
// source has a picture of 'sourceFrameSize' (none when empty), and back.
JobProperties shownValues(const QString &values, const QString &sourceFrameSize)
{
    // split keeps empty parts, so "  Auto 320" gives an empty size and rate before Auto and 320;
    // value() returns an empty string past the end.
    const QStringList parts = values.split(' ');
    JobProperties properties;
    properties.sourceFrameSize = sourceFrameSize;
    properties.outputFrameSize = parts.value(0);
    properties.outputFrameRate = parts.value(1);
    properties.outputVideoBitrate = parts.value(2);
    properties.outputAudioBitrate = parts.value(3);
    return properties;
}

// Joins the four output fields in the same order, so an empty size or rate comes back as leading
// blanks.
QString valuesOf(const JobProperties &properties)
{
    return QStringList{properties.outputFrameSize, properties.outputFrameRate, properties.outputVideoBitrate,
                       properties.outputAudioBitrate}
        .join(' ');
}

} // namespace

// Checks that a device profile's output values are held to the limits of a device preset written
// into a temporary program folder, while a profile of no device is left alone.
class DeviceOutputTest : public QObject {
    Q_OBJECT

    QTemporaryDir programFolder;

private slots:
    void initTestCase()
    {
        QVERIFY(programFolder.isValid());
        // Only the iPod preset is written, once for all rows, so the mp4 profile row has no device
        // preset to apply.
        QVERIFY(QDir(programFolder.path()).mkpath("x264"));
        QFile preset(programFolder.filePath("x264/ipod.ffpreset"));
        QVERIFY(preset.open(QIODevice::WriteOnly));
        preset.write(devicePreset);
    }

    void shownAsWritten_data()
    {
        QTest::addColumn<QString>("profileFile");
        QTest::addColumn<QString>("source");      // the source's frame size; empty: sound alone
        QTest::addColumn<QStringList>("section"); // the job's options between "-y" and the output
        QTest::addColumn<QString>("shown");       // before fitting: size rate video audio
        QTest::addColumn<QString>("expected");

        const QString ipod = "ipod_h264.format.xml";
        const QStringList h264 = {"-vcodec", "libx264", "-fpre", "x264/libx264-superfast.ffpreset", "-acodec",
                                  "libfaac"};
        // 59.94 is over 30, so every second picture gives 29.97; 16:9 inside 640x480 gives
        // 640x360; 8000 drops to 1350, nine tenths of the 1500 peak; 128 is under 160 and stays.
        QTest::newRow("59.94 fps 1080p at Auto: every second picture, the device's frame, its average bitrate")
            << ipod << "1920x1080" << h264 + QStringList{"-ab", "128K"} << "1920x1080 59.94 8000 128"
            << "640x360 29.97 1350 128";
        // 2000 is over the 1500 peak and is written at 1350, and 256 is held at the 160 cap;
        // 640x480 and 25 fps already fit.
        QTest::newRow("typed bitrates over the limits are written at them")
            << ipod << "1920x1080" << QStringList{"-s", "640x480", "-b:v", "2000K"} + h264 + QStringList{"-ab", "256K"}
            << "640x480 25 2000 256" << "640x480 25 1350 160";
        QTest::newRow("values within the limits stay as chosen")
            << ipod << "1920x1080"
            << QStringList{"-s", "320x240", "-b:v", "800K", "-r", "29.97"} + h264 + QStringList{"-ab", "128K"}
            << "320x240 29.97 800 128" << "320x240 29.97 800 128";
        // 1350 is already the capped value, and an Auto audio bitrate stays Auto.
        QTest::newRow("a video bitrate at the average stays")
            << ipod << "1920x1080" << QStringList{"-b:v", "1350K"} + h264 << "640x480 25 1350 Auto"
            << "640x480 25 1350 Auto";
        // 50 fps halves to 25, and 1280x720 shrinks to fit the 640 width as 640x360; 1000 and 64
        // are within the limits.
        QTest::newRow("a chosen 50 fps keeps every second picture, a chosen size shrinks")
            << ipod << "1920x1080" << QStringList{"-s", "1280x720", "-b:v", "1000K", "-r", "50"} + h264
            << "1280x720 50 1000 64" << "640x360 25 1000 64";
        // The upright 1080x1920 is bounded by the 480 height, giving 480 × 1080 / 1920 = 270 wide,
        // and 6000 drops to 1350.
        QTest::newRow("an upright picture: the height holds")
            << ipod << "1920x1080" << h264 << "1080x1920 30 6000 64" << "270x480 30 1350 64";
        // No -ab is given, and the shown 64 is under the 160 cap, so it stays.
        QTest::newRow("without a chosen audio bitrate the encoder's own stays")
            << ipod << "1920x1080" << h264 << "640x480 25 1350 64" << "640x480 25 1350 64";
        // With -vn the video values stay as shown, and only the audio's 320 is capped to 160.
        QTest::newRow("no video codec: the sound alone is fitted")
            << ipod << "1920x1080" << QStringList{"-vn", "-acodec", "libfaac", "-ab", "320K"}
            << "1920x1080 59.94 8000 320" << "1920x1080 59.94 8000 160";
        // With no source frame size, the empty size and rate and the Auto video bitrate stay,
        // while the sound is capped to 160.
        QTest::newRow("a source of sound alone: the sound alone is fitted")
            << ipod << "" << h264 + QStringList{"-ab", "320K"} << "  Auto 320" << "  Auto 160";
        // No preset file exists for this profile, and every shown value stays as chosen.
        QTest::newRow("a profile of no device shows what was chosen")
            << "mp4_h264.format.xml" << "1920x1080" << QStringList{"-b:v", "8000K"} + h264 + QStringList{"-ab", "320K"}
            << "1920x1080 59.94 8000 320" << "1920x1080 59.94 8000 320";
    }
    void shownAsWritten()
    {
        QFETCH(QString, profileFile);
        QFETCH(QString, source);
        QFETCH(QStringList, section);
        QFETCH(QString, shown);
        // Each row's section sits between a fixed input and output, as in a job's stored
        // arguments.
        const QStringList arguments = QStringList{"-i", "in.mkv", "-y"} + section + QStringList{"out.mp4"};
        // Takes the values before fitting, the job's arguments, the profile name and the program
        // folder that holds the preset.
        const JobProperties fitted =
            withinDeviceLimits(shownValues(shown, source), arguments, profileFile, programFolder.path());
        QTEST(valuesOf(fitted), "expected");
    }
};

QTEST_GUILESS_MAIN(DeviceOutputTest)
#include "test_jobcore_deviceoutput.moc"
