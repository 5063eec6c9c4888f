// A job of the shipped iPod profile shows what the encoder writes: the frame
// rate, the frame size and the video bitrate of the converted file are the
// ones its properties show, also where the device's limits change the choice.
#include "jobcore/argumentsbuilder.h"
#include "jobcore/fileprober.h"
#include "encoderrun.h"
#include "parameters/profilechoice.h"
#include "testmedia.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

const QString ipodProfile = QStringLiteral("ipod_h264.format.xml");

// "WxH rate" of the file's picture, the rate as a decimal.
QString probedPicture(const QString &file)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries",
                              "stream=width,height,r_frame_rate", "-of", "csv=p=0", file});
    ffprobe.waitForFinished(30000);
    const QStringList fields = QString::fromLatin1(ffprobe.readAllStandardOutput()).trimmed().split(',');
    const QStringList rate = fields.value(2).split('/');
    const double perSecond = rate.value(0).toDouble() / rate.value(1, "1").toDouble();
    return QStringLiteral("%1x%2 %3").arg(fields.value(0), fields.value(1)).arg(perSecond, 0, 'f', 2);
}

// The average bitrate x264 was given, as it records its settings in the stream.
QString recordedVideoKilobits(const QString &file)
{
    QFile output(file);
    if (!output.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression setting(QStringLiteral(" bitrate=(\\d+) "));
    return setting.match(QString::fromLatin1(output.readAll())).captured(1);
}

} // namespace

class DeviceOutputTest : public QObject {
    Q_OBJECT
    ScratchProgramFolder *folder = nullptr;

    // The job with 'text' typed for the parameter, as the settings dialog takes
    // a value that is not among the profile's (after its items); unchanged for
    // an empty text.
    JobParameterValues typedIn(const JobParameterValues &job, const ProfileParameters &profile, Parameter parameter,
                               const QString &text) const
    {
        if (text.isEmpty())
            return job;
        const ComboChoice typed{text, int(parameterItems(profile, parameter).size())};
        return withParameter(job, withParameterValue(job.choice, parameter, typed), parameter, folder->path());
    }

private slots:
    void initTestCase() { folder = new ScratchProgramFolder; }
    void cleanupTestCase() { delete folder; }

    void convertedAsShown_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("typedSize");    // empty: the profile's
        QTest::addColumn<QString>("typedBitrate"); // empty: the profile's
        QTest::addColumn<QString>("shown");        // size, frame rate, video kbit/s
        QTest::newRow("59.94 fps: every second picture") << "device_source.mp4" << "" << "" << "320x240 29.97 512";
        QTest::newRow("a size over the device's frame") << "rate_25.mp4" << "1280x720" << "" << "640x360 25 512";
        QTest::newRow("a bitrate over the device's peak") << "rate_25.mp4" << "" << "3000K" << "320x240 25 1350";
    }
    void convertedAsShown()
    {
        QFETCH(QString, source);
        QFETCH(QString, typedSize);
        QFETCH(QString, typedBitrate);
        const std::optional<ProfileParameters> profile =
            readProfileParameters(folder->filePath("profiles"), ipodProfile);
        QVERIFY(profile);
        ProbeStrings info;
        info.outputFormat = profile->extension;
        QVERIFY(FileProber(folder->path()).probeFile(mediaPath(source), folder->path(), info).verdict.isMedia());

        JobParameterValues job{{}, {}, JobProperties::fromProbe(info)};
        job.arguments = composeJobArguments(info, info.sourceFrameSize, job.choice).toStringList();
        job.choice.of(Parameter::Vaspect) = {"default", 0};
        job = withProfile(job, *profile, ipodProfile, folder->path());
        job = typedIn(job, *profile, Parameter::VSize, typedSize);
        job = typedIn(job, *profile, Parameter::VBitrate, typedBitrate);
        const JobProperties &shown = job.properties;
        QTEST(QStringList({shown.outputFrameSize, shown.outputFrameRate, shown.outputVideoBitrate}).join(' '), "shown");

        const EncoderRun run = convertJob(folder->path(), job.arguments, ipodProfile, info);
        QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));

        const QString output = run.output();
        const QString shownRate = QString::number(shown.outputFrameRate.toDouble(), 'f', 2);
        QCOMPARE(probedPicture(output), shown.outputFrameSize + ' ' + shownRate);
        QCOMPARE(recordedVideoKilobits(output), shown.outputVideoBitrate);
    }
};

QTEST_GUILESS_MAIN(DeviceOutputTest)
#include "test_parameters_deviceoutput.moc"
