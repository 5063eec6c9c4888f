// Appending a probed file as a job row, and keeping output names apart.
#include "jobcore/argumentsbuilder.h"
#include "jobs/jobitem.h"
#include "jobs/jobrow.h"
#include "jobcore/fileprober.h"
#include "jobcore/probeparser.h"
#include "testmedia.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTest>

namespace {
// Probe output for a 4-second 320x240 h264 video with aac audio at 234 kb/s overall.
// parseProbeOutput reads the job's source fields from it.
const char *const h264AacProbe = "Input #0, mov,mp4,m4a,3gp,3g2,mj2, from '/media/h264_aac.mp4':\n"
                                 "  Duration: 00:00:04.00, start: 0.000000, bitrate: 234 kb/s\n"
                                 "  Stream #0:0(und): Video: h264, yuv420p, 320x240 [SAR 1:1 DAR 4:3], 25 tbr, 12800 tbn\n"
                                 "  Stream #0:1(und): Audio: aac (LC), 44100 Hz, mono, fltp, 96 kb/s\n";

// The path is split into folder and name and the probe text is parsed. An AVI output is then set
// in "/out/", named by outputFileNameFor, which gives "h264_aac.avi".
ProbeStrings probedFixture()
{
    ProbeStrings info;
    splitInputPath(mediaPath("h264_aac.mp4"), info);
    parseProbeOutput(h264AacProbe, info);
    info.outputFormat = "AVI";
    info.outputFolder = "/out/";
    info.outputFileName = outputFileNameFor(info.inputFileName, info.outputFormat);
    return info;
}

// Each choice is a display text and an index. "Auto" for size and frame rate means the source
// values are used.
ParameterChoice automaticChoice()
{
    ParameterChoice choice;
    choice.of(Parameter::Vcodec) = {"MPEG-4", 1};
    choice.of(Parameter::VSize) = {"Auto", 0};
    choice.of(Parameter::VBitrate) = {"800K", 3};
    choice.of(Parameter::VframeRate) = {"Auto", 0};
    choice.of(Parameter::Acodec) = {"mp3", 0};
    choice.of(Parameter::ABitrate) = {"128K", 2};
    return choice;
}
}

class JobItemTest : public QObject {
    Q_OBJECT
private slots:
    void appendedRowShowsTheJob()
    {
        QTreeWidget list;
        // Without the column count the row would have fewer columns than JobColumn::Count.
        list.setColumnCount(JobColumn::Count);
        ProbeStrings info = probedFixture();
        QPixmap iconPicture(16, 16);
        iconPicture.fill(Qt::red);
        // The last argument supplies the Profile column's text and icon.
        QTreeWidgetItem *job = appendJobItem(&list, info, automaticChoice(), {"AVI - MPEG-4", QIcon(iconPicture)});

        QCOMPARE(list.topLevelItemCount(), 1);
        QCOMPARE(list.topLevelItem(0), job);
        // The Size column shows the 0.453 MB estimate with one decimal, "0.4MB". Both duration
        // columns show the probed four seconds.
        const QStringList texts = {"", "h264_aac.mp4", "Ready", "00:00:04", "00:00:04", "AVI - MPEG-4", "0.4MB",
                                   "h264_aac.avi"};
        for (int column = 0; column < JobColumn::Count; ++column) {
            QCOMPARE(job->text(column), texts.at(column));
            QCOMPARE(job->textAlignment(column),
                     column == JobColumn::Profile ? int(Qt::AlignLeft | Qt::AlignVCenter) : 0x84);
        }
        QCOMPARE(job->checkState(JobColumn::Check), Qt::Checked);
        QCOMPARE(int(job->flags()), 49);
        QCOMPARE(job->sizeHint(JobColumn::Name), QSize(100, 25));
        QVERIFY(!job->icon(JobColumn::Profile).isNull());
        QCOMPARE(JobRow::of(job).state(), JobState::Ready);

        // The source size in MiB with three decimals, computed from the real test file in the same
        // form the row stores it.
        const QString sizeMB = QString::number(QFileInfo(mediaPath("h264_aac.mp4")).size() / 1048576.0, 'f', 3);
        // The estimate is 4 s × (800 + 128) kb/s = 3712 kbit. Dividing by 8 and then 1024 gives
        // 0.453. "800K" becomes 800, mp3 is stored as "libmp3lame", and 320/240 gives the aspect
        // 1.333.
        const QStringList properties = {"mp4", "320x240", "h264", "aac", "25", "234", sizeMB, "AVI", "320x240",
                                        "MPEG-4", "libmp3lame", "25", "800", "0.453", "4", "96", "128", "1.333", "4"};
        const JobProperties stored = JobRow::of(job).properties();
        QCOMPARE((stored.dialogTexts() + QStringList{stored.sourceAspect, stored.durationExact}), properties);
        QCOMPARE(JobRow::of(job).outputDurationSeconds(), 4);
        // appendJobItem writes the estimate and the audio bitrate back into info, which it
        // receives by reference.
        QCOMPARE(info.estimatedSizeMB, "0.453");
        QCOMPARE(info.outputAudioBitrate, "128");
    }

    // No probed file and no profile argument, so the column shows the default "Profile" text and
    // no icon. A zero duration gives "0.000" and "0MB".
    void explicitChoicesAndZeroDuration()
    {
        QTreeWidget list;
        ProbeStrings info;
        info.inputFolder = "/nowhere/";
        info.inputFileName = "gone.mp4";
        info.durationText = "00:00:00";
        info.durationSeconds = "0";
        info.sourceFrameSize = "320x240";
        info.sourceFrameRate = "25";
        ParameterChoice choice = automaticChoice();
        choice.of(Parameter::VSize) = {"640x480", 2};
        choice.of(Parameter::VframeRate) = {"30fps", 4};
        QTreeWidgetItem *job = appendJobItem(&list, info, choice);

        QCOMPARE(job->text(JobColumn::Profile), "Profile");
        QVERIFY(job->icon(JobColumn::Profile).isNull());
        QCOMPARE(job->text(JobColumn::Size), "0MB");
        const JobProperties properties = JobRow::of(job).properties();
        QCOMPARE(properties.estimatedSizeMB, "0.000");
        QCOMPARE(properties.outputFrameSize, "640x480");
        // "30fps" is stored as "30".
        QCOMPARE(properties.outputFrameRate, "30");
        QCOMPARE(properties.sourceSizeMB, ""); // no such file
    }

    // Only a file with a picture counts the video bitrate: 60 s at 800 + 128 kb/s or at 128 kb/s.
    void estimateCountsTheVideoBitrateOnlyWithAPicture_data()
    {
        QTest::addColumn<QString>("sourceFrameSize");
        QTest::addColumn<QString>("videoCodecChoice");
        QTest::addColumn<QString>("estimate");
        // 60 s × 928 kb/s = 55680 kbit, which gives 6.797 MB. Audio alone is 60 × 128 = 7680 kbit,
        // which gives 0.9375 MB, shown as "0.938".
        QTest::newRow("video source") << "320x240" << "MPEG-4" << "6.797";
        QTest::newRow("audio-only source") << "" << "MPEG-4" << "0.938";
        QTest::newRow("no video codec chosen") << "320x240" << "" << "0.938";
    }
    void estimateCountsTheVideoBitrateOnlyWithAPicture()
    {
        QFETCH(QString, sourceFrameSize);
        QFETCH(QString, videoCodecChoice);
        QTreeWidget list;
        ProbeStrings info;
        info.durationSeconds = "60";
        info.sourceFrameSize = sourceFrameSize;
        info.sourceAudioCodec = "aac";
        ParameterChoice choice = automaticChoice();
        choice.of(Parameter::Vcodec).text = videoCodecChoice;
        QTreeWidgetItem *job = appendJobItem(&list, info, choice);
        QTEST(JobRow(job).properties().estimatedSizeMB, "estimate");
    }

    // A device profile's job shows what the encoder writes within the device's
    // limits and estimates its size from that: 4 s at 1350 + 160 kb/s.
    void deviceProfileJobShowsWhatIsWritten()
    {
        // A program folder holding the device preset. It must exist before the profile file can be
        // read from it.
        const IpodPresetFolder programFolder;
        QVERIFY(programFolder.isValid());
        QTreeWidget list;
        list.setColumnCount(JobColumn::Count);
        ProbeStrings info = probedFixture();
        ParameterChoice choice = automaticChoice();
        choice.profileFile = "ipod_h264.format.xml";
        choice.of(Parameter::VSize) = {"1280x720", 3};
        choice.of(Parameter::VBitrate) = {"2000K", 3};
        choice.of(Parameter::ABitrate) = {"256K", 5};
        // The program folder is passed last so that the profile file can be found in it.
        QTreeWidgetItem *job = appendJobItem(&list, info, choice, {}, programFolder.path());

        const JobProperties shown = JobRow::of(job).properties();
        // The device limits cut 1280x720 to 640x360, 2000K to 1350 and 256K to 160. The estimate
        // is 4 × (1350 + 160) = 6040 kbit, which gives 0.737 MB and "0.7MB" in the column.
        QCOMPARE(QStringList({shown.outputFrameSize, shown.outputFrameRate, shown.outputVideoBitrate,
                              shown.outputAudioBitrate, shown.estimatedSizeMB}),
                 QStringList({"640x360", "25", "1350", "160", "0.737"}));
        QCOMPARE(job->text(JobColumn::Size), "0.7MB");
    }

    void uniqueOutputNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("unique");
        const QStringList four = {"/out/a.mp4", "/out/clip.mp4", "/out/b.mp4", "/out/c.mp4"};
        // Only b.mp4 and c.mp4 are listed, so "clip.mp4" is free.
        QTest::newRow("free") << "clip.mp4" << "/out/" << "/videos/clip.mp4" << four.mid(2) << "clip.mp4";
        QTest::newRow("same name, other folder") << "clip.mp4" << "/out/" << "/videos/clip.mp4"
                                                 << QStringList{"/elsewhere/clip.mp4"} << "clip.mp4";
        // Names are compared with case, so "Clip.mp4" does not take "clip.mp4".
        QTest::newRow("differs in case only") << "clip.mp4" << "/out/" << "/videos/clip.mp4"
                                              << QStringList{"/out/Clip.mp4"} << "clip.mp4";
        // Writing into the input's own folder would hit the input itself, so a number is added
        // even with nothing listed. Numbering starts at the listed count, 0.
        QTest::newRow("the input itself, empty list") << "clip.mp4" << "/videos/" << "/videos/clip.mp4"
                                                      << QStringList() << "clip0.mp4";
        // Three listed outputs, so numbering starts at 3.
        QTest::newRow("the input itself, three listed") << "clip.mp4" << "/videos/" << "/videos/clip.mp4"
                                                        << four.mid(1) << "clip3.mp4";
        QTest::newRow("a listed output") << "clip.mp4" << "/out/" << "/videos/clip.mp4" << four << "clip4.mp4";
        // Two listed outputs make the start 2. "clip2.mp4" is taken, so the next number, 3, is
        // used.
        QTest::newRow("numbered name taken too") << "clip.mp4" << "/out/" << "/videos/clip.mp4"
                                                 << QStringList{"/out/clip.mp4", "/out/clip2.mp4"} << "clip3.mp4";
        // The listed path is compared after normalising, so it takes "/out/clip.mp4". One listed
        // path gives "clip1".
        QTest::newRow("same path spelled otherwise") << "clip.mp4" << "/out/" << "/videos/clip.mp4"
                                                     << QStringList{"/out//sub/../clip.mp4"} << "clip1.mp4";
        // The number goes before the last suffix only.
        QTest::newRow("several dots") << "a.b.mp4" << "/out/" << "/videos/a.b.avi" << QStringList{"/out/a.b.mp4"}
                                      << "a.b1.mp4";
    }
    void uniqueOutputNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, folder);
        QFETCH(QString, input);
        QFETCH(QStringList, taken);
        QTEST(uniqueOutputFileName(name, folder, input, taken), "unique");
    }

    // Files of an earlier session, or of anything else, are never written over.
    void namesOnDiskAreTaken()
    {
        QTemporaryDir folder;
        const QString prefix = folder.path() + '/';
        for (const QString name : {"clip.mp4", "clip1.mp4"}) {
            QFile file(prefix + name);
            // Opening for writing creates an empty file, which is enough for the name to count as
            // taken.
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // One listed path starts numbering at 1. "clip1.mp4" exists on disk, so the result is
        // "clip2.mp4". A free name gets no number.
        QCOMPARE(uniqueOutputFileName("clip.mp4", prefix, "/videos/clip.mp4", {"/out/a.mp4"}), QString("clip2.mp4"));
        QCOMPARE(uniqueOutputFileName("other.mp4", prefix, "/videos/other.mp4", {}), QString("other.mp4"));
    }

    // Numbering starts from the count of listed outputs and passes over every
    // taken numbered name, listed or on disk.
    void uniqueNamePassesOverEveryTakenNumber_data()
    {
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<QStringList>("onDisk");
        QTest::addColumn<QString>("unique");
        // A count of zero starts at "clip0", passes 0, 1 and 2 on disk, and gives "clip3".
        QTest::newRow("on disk: the name and the first numbers")
            << QStringList() << QStringList{"clip.mp4", "clip0.mp4", "clip1.mp4", "clip2.mp4"} << "clip3.mp4";
        QTest::newRow("listed: the name and the numbers from the count on")
            << QStringList{"clip.mp4", "clip3.mp4", "clip4.mp4"} << QStringList() << "clip5.mp4";
        // Three listed outputs start at 3. "clip3" is listed and 4 and 5 are on disk, which gives
        // "clip6".
        QTest::newRow("listed and on disk")
            << QStringList{"clip.mp4", "a.mp4", "clip3.mp4"} << QStringList{"clip4.mp4", "clip5.mp4"} << "clip6.mp4";
    }
    void uniqueNamePassesOverEveryTakenNumber()
    {
        QFETCH(QStringList, listed);
        QFETCH(QStringList, onDisk);
        QTemporaryDir folder;
        const QString prefix = folder.path() + '/';
        for (const QString &name : onDisk)
            QVERIFY(QFile(prefix + name).open(QIODevice::WriteOnly));
        QStringList listedPaths;
        for (const QString &name : listed)
            listedPaths << prefix + name;
        QTEST(uniqueOutputFileName("clip.mp4", prefix, "/videos/clip.mp4", listedPaths), "unique");
    }

    void filesAddedInOneGoGetTheirOwnNames()
    {
        QTemporaryDir programFolder;
        QTreeWidget list;
        QStringList outputs;
        for (const QString &path : QStringList{"/a/clip.mp4", "/b/clip.mp4", "/c/clip.MP4"}) {
            ProbeStrings info;
            splitInputPath(path, info);
            parseProbeOutput(h264AacProbe, info);
            info.outputFolder = "/out/";
            // The taken paths are read from the list afresh for each file, so every later file
            // sees the outputs of the rows added before it.
            info.outputFileName = uniqueOutputFileName(outputFileNameFor(info.inputFileName, "MP4"),
                                                       info.outputFolder, path, listedOutputPaths(&list));
            QTreeWidgetItem *job = appendJobItem(&list, info, automaticChoice());
            storeJobArguments(job, info, automaticChoice(), programFolder.path());
            outputs << job->text(JobColumn::OutputFile);
        }
        // The third input's ".MP4" does not matter, because the extension comes from the output
        // format.
        QCOMPARE(outputs, (QStringList{"clip.mp4", "clip1.mp4", "clip2.mp4"}));
        QCOMPARE(listedOutputPaths(&list), (QStringList{"/out/clip.mp4", "/out/clip1.mp4", "/out/clip2.mp4"}));
    }
};

QTEST_MAIN(JobItemTest)
#include "test_jobs_jobitem.moc"
