// Every shipped device profile converts a source beyond every device's limits
// (1080p, 59.94 frames per second, 10-bit, 5.1 sound) through the encoder, and
// the output stays within the limits its device preset writes down; and it
// offers no sound its device does not play, since the panel shows the sound
// chosen while the encoder writes the device's.
#include "jobcore/argumentsbuilder.h"
#include "jobcore/commandassembly.h"
#include "jobcore/jobparameters.h"
#include "encoderrun.h"
#include "jobcore/fileprober.h"
#include "parameters/profilefile.h"
#include "testmedia.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTest>
#include <QtEndian>

namespace {

using Fields = QMap<QString, QString>;

// "key=value" lines of a device preset, comments left out.
Fields presetLimits(const QString &path)
{
    QFile file(path);
    Fields limits;
    if (!file.open(QIODevice::ReadOnly))
        return limits;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (!line.startsWith('#') && equals > 0)
            limits.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return limits;
}

// ffprobe's fields of the file's first stream of 'type' ("v" or "a").
Fields streamFields(const QString &file, const QString &type)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", type + ":0", "-show_entries",
                              "stream=codec_name,profile,level,width,height,r_frame_rate,bit_rate,pix_fmt,channels,"
                              "sample_rate",
                              "-of", "default=nw=1", file});
    ffprobe.waitForFinished(30000);
    Fields fields;
    for (const QString &line : QString::fromLatin1(ffprobe.readAllStandardOutput()).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            fields.insert(line.left(equals), line.mid(equals + 1).trimmed());
    }
    return fields;
}

double rateOf(const QString &rate)
{
    const QStringList parts = rate.split('/');
    return parts.size() == 2 && parts.at(1).toDouble() > 0 ? parts.at(0).toDouble() / parts.at(1).toDouble()
                                                          : rate.toDouble();
}

// The types of the file's top-level boxes, in file order.
QStringList topLevelBoxes(const QString &path)
{
    QFile file(path);
    QStringList boxes;
    if (!file.open(QIODevice::ReadOnly))
        return boxes;
    for (qint64 start = 0; file.seek(start);) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            break;
        boxes << QString::fromLatin1(header.mid(4, 4));
        quint64 size = qFromBigEndian<quint32>(header.constData());
        if (size == 1)
            size = qFromBigEndian<quint64>(file.read(8).constData());
        if (size < 8) // 0: the box runs to the end of the file
            break;
        start += qint64(size);
    }
    return boxes;
}

// The items every sound codec of the profile offers for the parameter 'tag'.
QStringList offeredSoundItems(const QString &profilePath, const QString &tag)
{
    QFile file(profilePath);
    QDomDocument document;
    if (!file.open(QIODevice::ReadOnly) || !document.setContent(&file))
        return {};
    QStringList items;
    const QDomElement sound = document.documentElement().firstChildElement("acodec");
    for (QDomElement preset = sound.firstChildElement("preset"); !preset.isNull();
         preset = preset.nextSiblingElement("preset"))
        items << preset.firstChildElement(tag).attribute("items").split(',', Qt::SkipEmptyParts);
    return items;
}

QString currentItem(const ProfileChoices &choices)
{
    return choices.items.value(choices.current);
}

ParameterChoice defaultChoice(const ProfileParameters &profile)
{
    ParameterChoice choice;
    for (const Parameter parameter : allParameters) {
        if (keptByProfiles(parameter))
            choice.of(parameter) = {currentItem(profile.of(parameter)), profile.of(parameter).current};
    }
    choice.of(Parameter::Vaspect) = {"default", 0};
    return choice;
}

} // namespace

class DeviceProfilesTest : public QObject {
    Q_OBJECT
    ScratchProgramFolder *folder = nullptr;
    ProbeStrings source; // the source beyond every device's limits, probed once for all profiles

private slots:
    void initTestCase()
    {
        folder = new ScratchProgramFolder;
        QVERIFY(FileProber(folder->path()).probeFile(mediaPath("device_source.mp4"), folder->path(), source).verdict.isMedia());
    }
    void cleanupTestCase() { delete folder; }

    void deviceProfiles_data()
    {
        QTest::addColumn<QString>("profileFile");
        const QDir built(builtProgramFolder());
        for (const QString &file : QDir(built.filePath("profiles")).entryList({"*.format.xml"}, QDir::Files, QDir::Name)) {
            if (!devicePresetOf(file, built.path()).isEmpty())
                QTest::newRow(qPrintable(file)) << file;
        }
    }

    void offersOnlySoundTheDevicePlays_data() { deviceProfiles_data(); }
    void offersOnlySoundTheDevicePlays()
    {
        QFETCH(QString, profileFile);
        const Fields limits = presetLimits(folder->filePath(devicePresetOf(profileFile, folder->path())));
        const QString profilePath = folder->filePath("profiles/" + profileFile);
        const QStringList channels = offeredSoundItems(profilePath, "channels");
        const QStringList sampleRates = offeredSoundItems(profilePath, "sample_rate");
        QVERIFY(!channels.isEmpty() && !sampleRates.isEmpty());
        for (const QString &item : channels)
            QVERIFY2(JobParameters::channelCount(item).toInt() <= limits.value("max_channels").toInt(), qPrintable(item));
        for (const QString &item : sampleRates)
            QVERIFY2(item.toInt() <= limits.value("max_sample_rate").toInt(), qPrintable(item));
    }

    void outputStaysWithinTheDevicesLimits_data() { deviceProfiles_data(); }

    void outputStaysWithinTheDevicesLimits()
    {
        QFETCH(QString, profileFile);
        const std::optional<ProfileParameters> profile = readProfileParameters(folder->filePath("profiles"), profileFile);
        QVERIFY(profile);

        ProbeStrings info = source;
        info.outputFormat = profile->extension;
        info.outputFileName = outputFileNameFor(info.inputFileName, info.outputFormat);
        const QStringList arguments =
            composeJobArguments(info, info.sourceFrameSize, defaultChoice(*profile)).toStringList();
        const QString preset = devicePresetOf(profileFile, folder->path());
        const EncoderRun run = convertJob(folder->path(), arguments, profileFile, info);
        QVERIFY2(run.command.contains(preset), qPrintable(run.command.join(' ')));
        QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));

        const QString output = run.output();
        const Fields limits = presetLimits(folder->filePath(preset));
        const Fields video = streamFields(output, "v");
        const Fields audio = streamFields(output, "a");
        const QStringList largest = limits.value("max_size").split('x');

        QVERIFY2(video.value("width").toInt() <= largest.value(0).toInt()
                     && video.value("height").toInt() <= largest.value(1).toInt(),
                 qPrintable(video.value("width") + "x" + video.value("height")));
        const double frameRate = rateOf(video.value("r_frame_rate"));
        QVERIFY2(frameRate <= limits.value("max_frame_rate").toDouble() + 0.01, qPrintable(video.value("r_frame_rate")));
        // The 59.94 source loses every second picture, never an uneven share.
        const double kept = rateOf("60000/1001") / frameRate;
        QVERIFY2(qAbs(kept - qRound(kept)) < 1e-6, qPrintable(video.value("r_frame_rate")));
        QCOMPARE(video.value("pix_fmt"), QString("yuv420p"));
        QVERIFY2(video.value("bit_rate").toDouble() <= limits.value("max_video_bitrate").toDouble() * 1000,
                 qPrintable(video.value("bit_rate")));
        if (video.value("codec_name") == "h264") {
            const QString expectedProfile = limits.value("profile");
            QVERIFY2(video.value("profile").toLower().endsWith(expectedProfile), qPrintable(video.value("profile")));
            QVERIFY2(video.value("level").toInt() <= qRound(limits.value("level").toDouble() * 10),
                     qPrintable(video.value("level")));
        }

        QVERIFY(audio.value("channels").toInt() >= 1);
        QVERIFY2(audio.value("channels").toInt() <= limits.value("max_channels").toInt(), qPrintable(audio.value("channels")));
        QVERIFY(audio.value("sample_rate").toInt() <= limits.value("max_sample_rate").toInt());
        if (limits.contains("max_audio_bitrate"))
            QVERIFY2(audio.value("bit_rate").toDouble() <= limits.value("max_audio_bitrate").toDouble() * 1000,
                     qPrintable(audio.value("bit_rate")));

        if (QStringList{"mp4", "mov", "m4v", "3gp"}.contains(profile->extension.toLower())) {
            const QStringList boxes = topLevelBoxes(output);
            QVERIFY2(boxes.contains("moov") && boxes.indexOf("moov") < boxes.indexOf("mdat"), qPrintable(boxes.join(' ')));
        }
    }
};

QTEST_GUILESS_MAIN(DeviceProfilesTest)
#include "test_parameters_deviceprofiles.moc"
