// A job shows what its conversion writes: converted by the real encoder, the
// output has the frame size the job shows, its sound the audio bitrate the
// job shows (the encoder's own for "Auto", PCM's from its samples), and its
// file the size the job estimates, within a tenth.
#include "jobcore/argumentsbuilder.h"
#include "jobcore/fileprober.h"
#include "jobcore/jobarguments.h"
#include "jobcore/writtenoutput.h"
#include "encoderrun.h"
#include "jobs/jobitem.h"
#include "jobs/jobrow.h"
#include "parameters/jobchoices.h"
#include "parameters/profilechoice.h"
#include "testmedia.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <QTreeWidget>

namespace {

// Runs ffprobe on one stream and returns the asked entries as bare comma-separated values, since
// csv with p=0 drops the section name (e.g. "720,576" for width,height). If ffprobe is missing or
// runs past 30 s, the output is empty and callers read it as 0.
QString probed(const QString &file, const QString &stream, const QString &entries)
{
    QProcess ffprobe;
    ffprobe.start("ffprobe", {"-v", "error", "-select_streams", stream, "-show_entries", entries, "-of", "csv=p=0",
                              file});
    ffprobe.waitForFinished(30000);
    return QString::fromLatin1(ffprobe.readAllStandardOutput()).trimmed();
}

// The sound's kbit/s: its stream's, else the file's less its picture's (none here).
double writtenAudioKilobits(const QString &file)
{
    bool known = false;
    const double bits = probed(file, "a:0", "stream=bit_rate").toDouble(&known);
    // ffprobe gives bits per second; dividing by 1000 gives the kbit/s a job shows.
    return (known ? bits : probed(file, "a:0", "format=bit_rate").toDouble()) / 1000;
}

} // namespace

class WrittenOutputTest : public QObject {
    Q_OBJECT
    ScratchProgramFolder *folder = nullptr;

    // Builds the job the program would make for source under profileFile: read the profile, probe
    // the source into info (which convertJob needs again later), compose the arguments, then apply
    // the profile. Any failure returns a default job with empty arguments, which convertedAsShown
    // checks first.
    JobParameterValues jobOf(const QString &source, const QString &profileFile, ProbeStrings &info) const
    {
        const std::optional<ProfileParameters> profile = readProfileParameters(folder->filePath("profiles"), profileFile);
        if (!profile)
            return {};
        // The probe runs with the profile's extension already set as its output format.
        info.outputFormat = profile->extension;
        if (!FileProber(folder->path()).probeFile(mediaPath(source), folder->path(), info).verdict.isMedia())
            return {};
        JobParameterValues job{{}, {}, JobProperties::fromProbe(info)};
        job.arguments = composeJobArguments(info, info.sourceFrameSize, job.choice).toStringList();
        job.choice.of(Parameter::Vaspect) = {"default", 0};
        return withProfile(job, *profile, profileFile, folder->path());
    }

private slots:
    // One scratch program folder serves every test of the class and is deleted after the last one.
    void initTestCase() { folder = new ScratchProgramFolder; }
    void cleanupTestCase() { delete folder; }

    // A new job shows the values its choice shows once applied: the same
    // rules, whatever the choice holds ("Auto" bitrates, a codec name that
    // differs from its encoder's).
    // A merge writes the group's bitrates over its members' trimmed lengths together
    // (14 s at 928 kb/s), not over the trim the group copied from its last member.
    void mergeGroupEstimatesItsMembersLengths()
    {
        // Two members of 10 s each, trimmed to 10 s and 4 s: 14 s written, 20 s of source.
        QTreeWidgetItem group;
        for (qint64 trimmed : {10, 4}) {
            JobRow member(new QTreeWidgetItem(&group));
            member.setDuration(10);
            member.setOutputDuration(trimmed);
        }
        JobProperties properties;
        properties.outputVideoBitrate = "800";
        properties.outputAudioBitrate = "128";
        properties.estimatedSizeMB = "0.453";
        // The stored arguments carry the last member's trim (-t 4) and its estimate 0.453 (928
        // kb/s × 4 s / 8 = 464 kB, / 1024). Storing must replace that with (800 + 128) × 14 / 8 =
        // 1624 kB, / 1024 = 1.586 MB.
        storeJobParameterValues(&group, {{}, {"-ss", "2", "-t", "4", "-i", "/in/b.mp4", "-y", "/out/merge1.mp4"},
                                         properties});
        QCOMPARE(JobRow::of(&group).properties().estimatedSizeMB, QString("1.586"));
        // The Size column cuts 1.586 to 1.5MB rather than rounding it.
        QCOMPARE(group.text(JobColumn::Size), QString("1.5MB"));
        // The group's duration adds its members' full lengths, 10 + 10, untrimmed.
        QCOMPARE(JobRow::of(&group).durationSeconds(), 20);
    }

    void aNewJobShowsWhatItsChoiceShows_data()
    {
        QTest::addColumn<QStringList>("choice"); // video codec, video bitrate, audio codec, audio bitrate
        QTest::newRow("Auto bitrates") << QStringList{"H.264/MPEG-4 AVC", "Auto", "AAC", "Auto"};
        QTest::newRow("Windows Media") << QStringList{"wmv2", "1000K", "Windows Media Audio V8", "128K"};
        QTest::newRow("sound alone") << QStringList{"", "800K", "mp3", "192K"};
    }
    void aNewJobShowsWhatItsChoiceShows()
    {
        QFETCH(QStringList, choice);
        ProbeStrings info;
        info.outputFormat = "MP4";
        QVERIFY(FileProber(folder->path()).probeFile(mediaPath("h264_aac.mp4"), folder->path(), info).verdict.isMedia());
        ParameterChoice chosen;
        chosen.of(Parameter::Vcodec) = {choice[0], 0};
        chosen.of(Parameter::VSize) = {"Auto", 0};
        chosen.of(Parameter::VBitrate) = {choice[1], 0};
        chosen.of(Parameter::VframeRate) = {"Auto", 0};
        chosen.of(Parameter::Vaspect) = {"default", 0};
        chosen.of(Parameter::Acodec) = {choice[2], 0};
        chosen.of(Parameter::ABitrate) = {choice[3], 0};
        QTreeWidget list;
        // The job is made as the list adds it: appendJobItem fills its shown values and
        // storeJobArguments its arguments.
        QTreeWidgetItem *job = appendJobItem(&list, info, chosen, {}, folder->path());
        storeJobArguments(job, info, chosen, folder->path());

        const JobProperties added = JobRow::of(job).properties();
        // The same choice is applied afresh through withChoice to the stored job; both paths must
        // give the same seven shown output values.
        const JobProperties applied = withChoice(jobParameterValues(job), chosen, QString(), folder->path()).properties;
        const auto outputValues = [](const JobProperties &shown) {
            return QStringList{shown.outputFrameSize,    shown.outputVideoCodec,   shown.outputAudioCodec,
                               shown.outputFrameRate,    shown.outputVideoBitrate, shown.outputAudioBitrate,
                               shown.estimatedSizeMB};
        };
        QCOMPARE(outputValues(added), outputValues(applied));
    }

    void convertedAsShown_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("profileFile");
        QTest::addColumn<QString>("audioBitrate"); // typed; empty: the profile's
        QTest::addColumn<QStringList>("crop");     // as the edit dialog stores it; empty: none
        QTest::addColumn<QString>("shown");        // frame size, audio kbit/s
        const QStringList crop = {"40", "20", "520", "356", "160", "200"};
        // Each expected string is the frame size, a blank, then the audio kbit/s; sound-only
        // outputs have no frame size, hence the leading blank.
        QTest::newRow("MP3 at Auto") << "h264_aac.mp4" << "mp3_audio.format.xml" << "Auto" << QStringList() << " 128";
        QTest::newRow("AAC at Auto") << "h264_aac.mp4" << "audio_aac.format.xml" << "Auto" << QStringList() << " 128";
        QTest::newRow("AC-3 at Auto") << "h264_aac.mp4" << "audio_ac3.format.xml" << "Auto" << QStringList() << " 192";
        QTest::newRow("MP2 at Auto") << "h264_aac.mp4" << "audio_mp2.format.xml" << "Auto" << QStringList() << " 384";
        // An empty typed bitrate keeps the profile's; 1411 kbit/s is what 16-bit stereo samples at
        // 44.1 kHz come to.
        QTest::newRow("WAV: its samples") << "audio.mp3" << "audio_wav.format.xml" << "" << QStringList() << " 1411";
        QTest::newRow("cropped anamorphic PAL in FLV at Auto")
            << "pal_16x15.mp4" << "video_flv.format.xml" << "" << crop << "492x576 96";
        QTest::newRow("cropped anamorphic PAL for the iPod")
            << "pal_16x15.mp4" << "ipod_h264.format.xml" << "" << crop << "320x240 128";
    }
    void convertedAsShown()
    {
        QFETCH(QString, source);
        QFETCH(QString, profileFile);
        QFETCH(QString, audioBitrate);
        QFETCH(QStringList, crop);
        ProbeStrings info;
        JobParameterValues job = jobOf(source, profileFile, info);
        QVERIFY(!job.arguments.isEmpty());
        // A typed bitrate goes through withParameter as a change of the audio bitrate would, so
        // its rules for "Auto" decide the shown rate.
        if (!audioBitrate.isEmpty()) {
            const ComboChoice typed{audioBitrate, 0};
            job = withParameter(job, withParameterValue(job.choice, Parameter::ABitrate, typed), Parameter::ABitrate,
                                folder->path());
        }
        if (!crop.isEmpty()) {
            JobArguments cropped(job.arguments);
            cropped.setCrop({crop[0].toStdString(), crop[1].toStdString(), crop[2].toStdString(),
                             crop[3].toStdString(), crop[4].toStdString(), crop[5].toStdString()});
            job.arguments = cropped.toStringList();
            // Cropping changes the frame size, so the shown values are worked out again from the
            // cropped arguments.
            job.properties = asWritten(job.properties, job.arguments, profileFile, folder->path());
        }
        const JobProperties &shown = job.properties;
        QTEST(shown.outputFrameSize + ' ' + shown.outputAudioBitrate, "shown");

        // Converts with the real encoder in the scratch folder; failure holds the error text,
        // which is printed if the check fails.
        const EncoderRun run = convertJob(folder->path(), job.arguments, profileFile, info);
        QVERIFY2(run.failure.isEmpty(), qPrintable(run.failure));

        const QString output = run.output();
        const bool picture = !shown.outputFrameSize.isEmpty();
        // ffprobe writes width,height; replacing the comma gives the WIDTHxHEIGHT form the job
        // shows.
        if (picture)
            QCOMPARE(probed(output, "v:0", "stream=width,height").replace(',', 'x'), shown.outputFrameSize);
        const double audioKilobits = shown.outputAudioBitrate.toDouble();
        // The written and shown rates may differ by under a tenth of the shown one, e.g. 128
        // kbit/s allows 115.2 to 140.8; the message gives the written rate.
        QVERIFY2(qAbs(writtenAudioKilobits(output) - audioKilobits) < audioKilobits / 10,
                 qPrintable(QString::number(writtenAudioKilobits(output))));
        if (!picture) {
            // Only sound-only outputs get their size checked; 1048576 bytes make the MB the
            // estimate is given in, and the same tenth applies.
            const double writtenMB = QFileInfo(output).size() / 1048576.0;
            const double estimatedMB = shown.estimatedSizeMB.toDouble();
            QVERIFY2(qAbs(writtenMB - estimatedMB) < estimatedMB / 10, qPrintable(QString::number(writtenMB)));
        }
    }
};

QTEST_MAIN(WrittenOutputTest)
#include "test_parameters_writtenoutput.moc"
