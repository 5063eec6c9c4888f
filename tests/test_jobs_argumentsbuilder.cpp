// A job's encoder argument list, saved indexes and filter values.
#include "jobcore/argumentsbuilder.h"
#include "jobs/jobitem.h"
#include "jobs/jobrow.h"

#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QTest>

namespace {
ProbeStrings clipProbe()
{
    ProbeStrings info;
    info.inputFolder = "/videos/";
    info.inputFileName = "clip.mp4";
    info.outputFolder = "/out/";
    info.outputFileName = "clip.avi";
    return info;
}

// Combo texts in saved-index order; indexes 0, 1, 2, ... so that their order shows.
ParameterChoice choiceOf(const QStringList &texts)
{
    ParameterChoice choice;
    ComboChoice *combos[] = {&choice.ProfileDevice,
                             &choice.ProfileDetails,
                             &choice.of(Parameter::Vcodec),
                             &choice.of(Parameter::VSize),
                             &choice.of(Parameter::VBitrate),
                             &choice.of(Parameter::VframeRate),
                             &choice.of(Parameter::Vaspect),
                             &choice.of(Parameter::Acodec),
                             &choice.of(Parameter::ASamplerate),
                             &choice.of(Parameter::ABitrate),
                             &choice.of(Parameter::AChannels)};
    for (int i = 0; i < 11; ++i)
        *combos[i] = {texts.value(i), texts.value(i).isEmpty() ? -1 : i};
    return choice;
}

const QStringList h264Choice = {"General Video", "AVI", "H.264/MPEG-4 AVC", "640x480", "800K", "25fps", "16:9",
                                "MPEG-4 AAC", "44100", "128K", "Stereo"};
}

class JobArgumentsTest : public QObject {
    Q_OBJECT
private slots:
    void argumentLists_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QString>("sourceFrameSize");
        QTest::addColumn<QStringList>("arguments");

        QTest::newRow("nothing chosen: no empty value")
            << QStringList() << "320x240" << QStringList{"-i", "/videos/clip.mp4", "-y", "-vn", "/out/clip.avi"};
        QTest::newRow("every option")
            << h264Choice << "320x240"
            << QStringList{"-i", "/videos/clip.mp4", "-y", "-s", "640x480", "-b:v", "800K", "-r", "25", "-aspect",
                           "16:9", "-vcodec", "libx264", "-fpre", "x264/libx264-superfast.ffpreset", "-threads", "0",
                           "-acodec", "libfaac", "-ar", "44100", "-ab", "128K", "-ac", "2", "/out/clip.avi"};

        QStringList automatic = h264Choice;
        automatic[3] = "Auto";
        automatic[5] = "Auto";
        automatic[6] = "default";
        automatic[10] = "5.1";
        QTest::newRow("Auto size and rate, default aspect, 5.1")
            << automatic << "320x240"
            << QStringList{"-i", "/videos/clip.mp4", "-y", "-s", "320x240", "-b:v", "800K", "-vcodec", "libx264",
                           "-fpre", "x264/libx264-superfast.ffpreset", "-threads", "0", "-acodec", "libfaac", "-ar",
                           "44100", "-ab", "128K", "-ac", "6", "/out/clip.avi"};

        QStringList audioOnly = {"General Audio", "MP3", "", "Auto", "", "", "", "mp3", "44100", "128K", "Mono"};
        QTest::newRow("Auto size of an audio-only file: no -s")
            << audioOnly << ""
            << QStringList{"-i", "/videos/clip.mp4", "-y", "-vn", "-acodec", "libmp3lame", "-ar", "44100", "-ab",
                           "128K", "-ac", "1", "/out/clip.avi"};

        QStringList otherChannels = audioOnly;
        otherChannels[3] = "";
        otherChannels[7] = "ogg";
        otherChannels[10] = "Joint Stereo";
        QTest::newRow("unknown audio codec and channel text: left out")
            << otherChannels << ""
            << QStringList{"-i", "/videos/clip.mp4", "-y", "-vn", "-ar", "44100", "-ab", "128K", "/out/clip.avi"};
    }
    void argumentLists()
    {
        QFETCH(QStringList, texts);
        QFETCH(QString, sourceFrameSize);
        QTEST(composeJobArguments(clipProbe(), sourceFrameSize, choiceOf(texts)).toStringList(), "arguments");
    }

    // Xvid writes the aspect the job chose, and none for "default" (the
    // source's own shape), like every other codec.
    void xvidKeepsTheJobsOwnAspect_data()
    {
        QTest::addColumn<QString>("aspect");
        QTest::addColumn<QStringList>("aspectOptions");
        QTest::newRow("16:9") << "16:9" << QStringList{"-aspect", "16:9"};
        QTest::newRow("default") << "default" << QStringList();
    }
    void xvidKeepsTheJobsOwnAspect()
    {
        QFETCH(QString, aspect);
        QStringList texts = h264Choice;
        texts[2] = "Xvid";
        texts[6] = aspect;
        const QStringList arguments = composeJobArguments(clipProbe(), "", choiceOf(texts)).toStringList();
        const qsizetype at = arguments.indexOf("-aspect");
        QTEST(at < 0 ? QStringList() : arguments.mid(at, 2), "aspectOptions");
        QCOMPARE(arguments.mid(arguments.indexOf("-vcodec"), 4),
                 (QStringList{"-vcodec", "libxvid", "-threads", "8"}));
    }

    void filterValuesReserveTheFirstFreeNumber()
    {
        QTemporaryDir programFolder;
        const QString tmp = programFolder.filePath("tmp");
        const QStringList first = createFilterValues("/videos/a.mp4", programFolder.path());
        QCOMPARE(first, (QStringList{"1", "0", "1", "/videos/a.mp4", tmp + "/avsifile0.ad", tmp + "/avsifile0.png"}));
        QVERIFY(QFileInfo(first.at(4)).isFile());
        QCOMPARE(QFileInfo(first.at(4)).size(), 0);
        QVERIFY(!QFileInfo::exists(first.at(5)));

        const QStringList second = createFilterValues("/videos/b.mp4", programFolder.path());
        QCOMPARE(second.at(4), tmp + "/avsifile1.ad");
        QCOMPARE(second.at(5), tmp + "/avsifile1.png");

        QFile::remove(first.at(4));
        QCOMPARE(createFilterValues("/videos/c.mp4", programFolder.path()).at(4), tmp + "/avsifile0.ad");
    }

    void storingOnTheRow()
    {
        QTemporaryDir programFolder;
        QTreeWidgetItem job;
        JobProperties properties;
        properties.sourceFrameSize = "320x240";
        JobRow(&job).setProperties(properties);
        QStringList texts = h264Choice;
        texts[3] = "Auto";
        texts[2] = "Xvid";
        storeJobArguments(&job, clipProbe(), choiceOf(texts), programFolder.path());

        const QStringList arguments = JobRow::of(&job).arguments().toStringList();
        QCOMPARE(arguments.mid(0, 5), (QStringList{"-i", "/videos/clip.mp4", "-y", "-s", "320x240"}));
        QCOMPARE(arguments.last(), "/out/clip.avi");
        QCOMPARE(JobRow::of(&job).savedIndexes(), choiceOf(texts).savedIndexes());
        const QStringList filters = JobRow::of(&job).filterValues();
        QCOMPARE(filters.at(3), "/videos/clip.mp4");
        QCOMPARE(filters.at(4), programFolder.filePath("tmp/avsifile0.ad"));

        // A rebuild keeps the job's filter values and reserves nothing more.
        storeJobArguments(&job, clipProbe(), choiceOf(h264Choice), programFolder.path());
        QCOMPARE(JobRow::of(&job).filterValues(), filters);
        QVERIFY(!QFileInfo::exists(programFolder.filePath("tmp/avsifile1.ad")));
        QCOMPARE(JobRow::of(&job).arguments().toStringList().at(4), "640x480");
    }

    void noRowIsLeftAlone()
    {
        storeJobArguments(nullptr, clipProbe(), choiceOf(h264Choice));
    }
};

QTEST_MAIN(JobArgumentsTest)
#include "test_jobs_argumentsbuilder.moc"
