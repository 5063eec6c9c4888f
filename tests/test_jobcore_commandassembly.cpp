// The encoder commands made from a job's stored argument list and filter values.
#include "jobcore/commandassembly.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Filter values of a job with no edits: the first three, 1, 0 and 1, give the neutral chain tail
// mp=eq2=1.0:1:0:1, the fourth is the source, and the sixth names a watermark image; no row that
// uses this list expects an overlay from it.
const QStringList unedited = {"1", "0", "1", "in.avi", "tmp/avsifile0.ad", "tmp/avsifile0.png"};
}

// Checks the encoder commands built for plain jobs, device presets, pixel-shape fixes, trims,
// watermarks and merge groups against complete expected argument lists.
class CommandAssemblyTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    QString programFolder; // lies below a folder named "tmp", as it often does here
    // A non-empty image inside the program folder's tmp; the expected commands name it
    // tmp/avsifile3.png, relative to the program folder.
    QString watermark;
    // A zero-byte image, which is expected to produce no overlay at all.
    QString emptyWatermark;

    // On failure, QVERIFY inside this void helper returns only from the helper; the test is still
    // marked failed, but the caller carries on.
    static void writeFile(const QString &path, const QByteArray &content)
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // "<image>" and "<empty image>" stand for the watermark files made at run time.
    QStringList withImages(QStringList values) const
    {
        // The list is taken by value, so the placeholders are replaced in a copy and the row data
        // passed in stays as written.
        values.replaceInStrings("<empty image>", emptyWatermark);
        values.replaceInStrings("<image>", watermark);
        return values;
    }

private slots:
    // This runs once before all the test functions, so every row shares one program folder and the
    // two images.
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        // The program folder is scratch/tmp/velt/app, so a tmp folder lies both above it and
        // inside it; the expected tmp/avsifile3.png shows that the watermark path is taken
        // relative to the program folder and not cut at the first tmp in the path.
        programFolder = scratch.filePath("tmp/velt/app");
        QVERIFY(QDir().mkpath(programFolder + "/tmp"));
        watermark = programFolder + "/tmp/avsifile3.png";
        emptyWatermark = programFolder + "/tmp/avsifile4.png";
        writeFile(watermark, "png");
        writeFile(emptyWatermark, "");
    }

    void plainJob_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("filterValues");
        QTest::addColumn<QStringList>("command");

        // Output options that every plain row expects to come back unchanged after -y.
        const QStringList output = {"-b:v", "800K", "-vcodec", "mpeg4", "-acodec", "libmp3lame"};
        // Left 8, top 4, width 624 and height 472 become crop=624:472:8:4; the right and bottom
        // values do not appear in the filter.
        const QStringList crop = {"-cropleft", "8", "-croptop", "4", "-cropright", "8", "-cropbottom", "4",
                                  "-cropWidth", "624", "-cropHeight", "472"};

        // The -s 640x480 pair is removed and becomes scale=640:480 at the head of the chain; the
        // chain is inserted right after the input and before -y, and no -aspect is added.
        QTest::newRow("unedited: size becomes a scale, the source's display aspect stays")
            << QStringList{"-i", "in.avi", "-y", "-s", "640x480"} + output + QStringList{"out.mp4"} << unedited
            << QStringList{"-i", "in.avi", "-vf", "scale=640:480,mp=eq2=1.0:1:0:1", "-y"} + output
                   + QStringList{"out.mp4"};
        // The -ss and -t pairs stay in front of -i, and the -vf pair follows the input file.
        QTest::newRow("trimmed: chain after the input, not after -t")
            << QStringList{"-ss", "10", "-t", "20", "-i", "in.avi", "-y", "-s", "640x480", "out.mp4"} << unedited
            << QStringList{"-ss", "10", "-t", "20", "-i", "in.avi", "-vf", "scale=640:480,mp=eq2=1.0:1:0:1",
                           "-y", "out.mp4"};
        // All twelve crop arguments leave the command, and the crop runs before the scale in the
        // chain.
        QTest::newRow("cropped: crop keys become the crop filter")
            << QStringList{"-i", "in.avi"} + crop + QStringList{"-y", "-s", "640x480", "out.mp4"} << unedited
            << QStringList{"-i", "in.avi", "-vf", "crop=624:472:8:4,scale=640:480,mp=eq2=1.0:1:0:1", "-y",
                           "out.mp4"};
        // The first three values land in reverse order after the fixed 1.0: 1.2, 0.1 and 0.8 give
        // eq2=1.0:0.8:0.1:1.2.
        QTest::newRow("effects: contrast, brightness, saturation")
            << QStringList{"-i", "in.avi", "-y", "-s", "640x480", "out.mp4"}
            << QStringList{"1.2", "0.1", "0.8", "in.avi", "", ""}
            << QStringList{"-i", "in.avi", "-vf", "scale=640:480,mp=eq2=1.0:0.8:0.1:1.2", "-y",
                           "out.mp4"};
        // x and the empty value read as 0, and 1.333333333 is written to six significant digits,
        // giving eq2=1.0:1.33333:0:0.
        QTest::newRow("effects that are not numbers read as 0")
            << QStringList{"-i", "in.avi", "-y", "-s", "640x480", "out.mp4"}
            << QStringList{"x", "", "1.333333333", "in.avi", "", ""}
            << QStringList{"-i", "in.avi", "-vf", "scale=640:480,mp=eq2=1.0:1.33333:0:0", "-y",
                           "out.mp4"};
        // The image is loaded as a movie source labelled logo and overlaid at 0:0 ahead of the
        // scale.
        QTest::newRow("watermark without crop overlays at 0:0")
            << QStringList{"-i", "in.avi", "-y", "-s", "640x480", "out.mp4"}
            << withImages({"1", "0", "1", "in.avi", "", "<image>"})
            << QStringList{"-i", "in.avi", "-vf",
                           "movie=tmp/avsifile3.png[logo];[in][logo]overlay=0:0,scale=640:480,mp=eq2=1.0:1:0:1",
                           "-y", "out.mp4"};
        // The overlay uses the crop's left and top, 8:4, and comes before the crop; after cropping
        // from 8:4, the logo therefore sits at the top-left corner of the kept picture.
        QTest::newRow("watermark with crop overlays at the crop corner, before the crop")
            << QStringList{"-i", "in.avi"} + crop + QStringList{"-y", "-s", "640x480", "out.mp4"}
            << withImages({"1", "0", "1", "in.avi", "", "<image>"})
            << QStringList{"-i", "in.avi", "-vf",
                           "movie=tmp/avsifile3.png[logo];[in][logo]overlay=8:4,crop=624:472:8:4,scale=640:480,"
                           "mp=eq2=1.0:1:0:1",
                           "-y", "out.mp4"};
        // A zero-byte image file gives the same chain as no watermark at all.
        QTest::newRow("empty watermark image gives no overlay")
            << QStringList{"-i", "in.avi", "-y", "-s", "640x480", "out.mp4"}
            << withImages({"1", "0", "1", "in.avi", "", "<empty image>"})
            << QStringList{"-i", "in.avi", "-vf", "scale=640:480,mp=eq2=1.0:1:0:1", "-y",
                           "out.mp4"};
        // An -aspect that the job chose is kept in place after -y; only -s is turned into the
        // scale.
        QTest::newRow("a chosen aspect stays")
            << QStringList{"-i", "in.avi", "-y", "-s", "720x576", "-aspect", "16:9", "out.mp4"} << unedited
            << QStringList{"-i", "in.avi", "-vf", "scale=720:576,mp=eq2=1.0:1:0:1", "-y", "-aspect", "16:9",
                           "out.mp4"};
        // With libxvid the command gets no -aspect, and the codec's -threads 8 stays as given.
        QTest::newRow("xvid gets no aspect of its own")
            << QStringList{"-i", "in.avi", "-y", "-s", "640x480", "-vcodec", "libxvid", "-threads", "8", "out.avi"}
            << unedited
            << QStringList{"-i", "in.avi", "-vf", "scale=640:480,mp=eq2=1.0:1:0:1", "-y", "-vcodec", "libxvid",
                           "-threads", "8", "out.avi"};
        // Without -s there is no scale, yet the -vf pair is still added with the neutral eq2
        // alone, even for an audio-only -vn job.
        QTest::newRow("no frame size: no scale, aspect left alone")
            << QStringList{"-i", "in.mp3", "-y", "-vn", "-acodec", "libmp3lame", "out.mp3"} << unedited
            << QStringList{"-i", "in.mp3", "-vf", "mp=eq2=1.0:1:0:1", "-y", "-vn", "-acodec", "libmp3lame",
                           "out.mp3"};
        // A size without an x is used for both sides, so 320 gives scale=320:320.
        QTest::newRow("size without x stands for both sides")
            << QStringList{"-i", "in.avi", "-y", "-s", "320", "out.mp4"} << unedited
            << QStringList{"-i", "in.avi", "-vf", "scale=320:320,mp=eq2=1.0:1:0:1", "-y",
                           "out.mp4"};
    }
    void plainJob()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, filterValues);
        QFETCH(QStringList, command);
        // Kept so that the check after the call can confirm the caller's argument list is left as
        // it was.
        const QStringList stored = arguments;
        QCOMPARE(buildJobCommand(commandSourceOf(arguments, filterValues), programFolder), command);
        QCOMPARE(arguments, stored);
    }

    void devicePresetJoinsTheCommand_data()
    {
        QTest::addColumn<QString>("profileFile");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("output");

        // The H.264 arguments as the codec table gives them, with the superfast preset file.
        const QStringList x264 = {"-i", "in.avi", "-y", "-vcodec", "libx264", "-fpre", "x264/libx264-superfast.ffpreset",
                                  "-threads", "0", "out.mp4"};
        // ipod_h264.format.xml leads to x264/ipod.ffpreset in place of the superfast preset, while
        // the codec and -threads 0 stay.
        QTest::newRow("the device preset takes the x264 preset's place")
            << "ipod_h264.format.xml" << x264
            << QStringList{"-y", "-vcodec", "libx264", "-fpre", "x264/ipod.ffpreset", "-threads", "0", "out.mp4"};
        // wmv2 has no -fpre of its own, so the xbox360 preset is inserted just before the output
        // file.
        QTest::newRow("a codec without preset gets it before the output")
            << "xbox360_wmv.format.xml" << QStringList{"-i", "in.avi", "-y", "-vcodec", "wmv2", "out.wmv"}
            << QStringList{"-y", "-vcodec", "wmv2", "-fpre", "x264/xbox360.ffpreset", "out.wmv"};
        // No mp4 preset file is written, and this profile leaves the superfast preset in place.
        QTest::newRow("a profile of no device keeps the x264 preset")
            << "mp4_video.format.xml" << x264
            << QStringList{"-y", "-vcodec", "libx264", "-fpre", "x264/libx264-superfast.ffpreset", "-threads", "0",
                           "out.mp4"};
        // An empty profile name changes nothing.
        QTest::newRow("no profile applied") << "" << x264
                                            << QStringList{"-y", "-vcodec", "libx264", "-fpre",
                                                           "x264/libx264-superfast.ffpreset", "-threads", "0", "out.mp4"};
        // A profile name with a parent-folder step gets no device preset, even though it ends with
        // the iPod profile's name.
        QTest::newRow("a name that leaves the folder is no device")
            << "../ipod_h264.format.xml" << x264
            << QStringList{"-y", "-vcodec", "libx264", "-fpre", "x264/libx264-superfast.ffpreset", "-threads", "0",
                           "out.mp4"};
    }
    void devicePresetJoinsTheCommand()
    {
        QFETCH(QString, profileFile);
        QFETCH(QStringList, arguments);
        // This runs for every row; mkpath succeeds when the folder already exists and WriteOnly
        // truncates, so each row sees the same two one-line preset files.
        QVERIFY(QDir().mkpath(programFolder + "/x264"));
        for (const char *device : {"ipod", "xbox360"})
            writeFile(programFolder + "/x264/" + device + ".ffpreset", "max_frame_rate=30\n");
        const QStringList command = buildJobCommand(commandSourceOf(arguments, unedited, profileFile), programFolder);
        // Only the part from -y on is compared, which leaves out the input and the filter chain.
        QTEST(command.mid(command.indexOf("-y")), "output");
    }

    // Checks the chain when the output codec cannot carry a non-square pixel shape: the picture is
    // scaled to square pixels at its shown shape, padded to a chosen size and marked setsar=1.
    void squarePixelsWhereTheCodecCannotCarryTheShape_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("sourceFrameSize");
        QTest::addColumn<QString>("sourceAspect");
        QTest::addColumn<QString>("chain");

        // A crop of the left half: 360x480 at 0:0 out of a 720x480 frame.
        const QStringList crop = {"-cropleft", "0", "-croptop", "0", "-cropright", "360", "-cropbottom", "0",
                                  "-cropWidth", "360", "-cropHeight", "480"};
        const auto flv = [](const QString &size) {
            return QStringList{"-y", "-s", size, "-vcodec", "flv", "out.flv"};
        };
        // The row name calls a size equal to the source's 720x480 Auto; the height 480 stays, and
        // 480 × 1.778 ≈ 853.4 is expected as 854.
        QTest::newRow("16:9 DVD at Auto: the height stays, the width follows")
            << QStringList{"-i", "dvd.vob"} + flv("720x480") << "720x480" << "1.778" << "scale=854:480,setsar=1";
        // 480 × 1.333 ≈ 639.8 gives 640, narrower than the 720-pixel frame.
        QTest::newRow("4:3 DVD at Auto narrows") << QStringList{"-i", "dvd.vob"} + flv("720x480") << "720x480"
                                                 << "1.333" << "scale=640:480,setsar=1";
        // The 16:9 picture fills the 640 width at 640 / 1.778 ≈ 360 high and is padded to 640x480
        // with (480 − 360) / 2 = 60 rows above it.
        QTest::newRow("a chosen size holds the picture, centred on black")
            << QStringList{"-i", "dvd.vob"} + flv("640x480") << "720x480" << "1.778"
            << "scale=640:360,pad=640:480:0:60,setsar=1";
        // The 4:3 picture fills the 480 height at 640 wide and sits (854 − 640) / 2 = 107 pixels
        // from the left.
        QTest::newRow("a chosen wide size pillarboxes a narrower picture")
            << QStringList{"-i", "dvd.vob"} + flv("854x480") << "720x480" << "1.333"
            << "scale=640:480,pad=854:480:107:0,setsar=1";
        // Each stored pixel shows 1.778 / (720 / 480) ≈ 1.185 wide, so the 360-pixel crop shows
        // about 426.7 wide; it is expected as 426 at height 480, with no pad.
        QTest::newRow("a crop keeps its own shown shape")
            << QStringList{"-i", "dvd.vob"} + crop + flv("720x480") << "720x480" << "1.778"
            << "crop=360:480:0:0,scale=426:480,setsar=1";
        // 1080 / 1920 = 0.5625 ≈ 0.563, so the source already has square pixels and gets no
        // setsar.
        QTest::newRow("square pixels: the size as chosen") << QStringList{"-i", "a.mp4"} + flv("1080x1920")
                                                           << "1080x1920" << "0.563" << "scale=1080:1920";
        // libx264 keeps the size as chosen even with a .flv output name, so the codec decides and
        // not the file name.
        QTest::newRow("a codec that carries the shape: the size as chosen")
            << QStringList{"-i", "dvd.vob", "-y", "-s", "720x480", "-vcodec", "libx264", "out.flv"} << "720x480"
            << "1.778" << "scale=720:480";
        const auto mpeg2 = [](const QString &size) {
            return QStringList{"-i", "a.mp4", "-y", "-s", size, "-vcodec", "mpeg2video", "out.ts"};
        };
        // A 4:3 source in a 1280x720 MPEG-2 frame is scaled as chosen, with no bars.
        QTest::newRow("MPEG-2 says 4:3 in a wide frame") << mpeg2("1280x720") << "640x480" << "1.333"
                                                        << "scale=1280:720";
        // The upright picture takes the 720 height at 720 × 0.563 ≈ 405.4, expected as 406 wide,
        // and is placed (1280 − 406) / 2 = 437 from the left.
        QTest::newRow("MPEG-2 cannot say upright: bars")
            << mpeg2("1280x720") << "1080x1920" << "0.563" << "scale=406:720,pad=1280:720:437:0,setsar=1";
        // A frame that equals the upright source's own size stays as chosen.
        QTest::newRow("MPEG-2 keeps an upright frame in square pixels")
            << mpeg2("1080x1920") << "1080x1920" << "0.563" << "scale=1080:1920";
        // An empty source aspect leaves the size as chosen.
        QTest::newRow("unknown aspect: the size as chosen")
            << QStringList{"-i", "dvd.vob"} + flv("720x480") << "720x480" << "" << "scale=720:480";
    }
    void squarePixelsWhereTheCodecCannotCarryTheShape()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, sourceFrameSize);
        QFETCH(QString, sourceAspect);
        const QStringList command =
            buildJobCommand(commandSourceOf(arguments, unedited, QString(), sourceFrameSize, sourceAspect), programFolder);
        // Only the chain is compared; the neutral eq2 tail is removed from the copy that value
        // returns.
        QTEST(command.value(command.indexOf("-vf") + 1).remove(",mp=eq2=1.0:1:0:1"), "chain");
    }

    // The trim of a source of 20 whole seconds: one that ends at its last
    // whole second runs on to its real end, in a plain job and in a merge.
    void trimToTheSourcesEnd_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<qint64>("sourceSeconds");
        QTest::addColumn<QStringList>("trimOptions");
        // 5 + 14 = 19 ends before the 20-second mark, so -t 14 stays.
        QTest::newRow("ends before the end") << "5" << "14" << qint64(20) << QStringList{"-ss", "5", "-t", "14"};
        // 5 + 15 = 20 reaches the last whole second, so -t is dropped and the trim runs on to the
        // source's real end.
        QTest::newRow("ends at the end") << "5" << "15" << qint64(20) << QStringList{"-ss", "5"};
        // With a length of 0, which stands for an unknown source length, -t 15 is kept.
        QTest::newRow("unknown source length") << "5" << "15" << qint64(0) << QStringList{"-ss", "5", "-t", "15"};
    }
    void trimToTheSourcesEnd()
    {
        QFETCH(QString, start);
        QFETCH(QString, duration);
        QFETCH(qint64, sourceSeconds);
        QFETCH(QStringList, trimOptions);
        const QStringList arguments = {"-ss", start, "-t", duration, "-i", "in.avi", "-y", "out.mp4"};
        // After the filter values come the profile file, the source frame size, the source aspect
        // and the source length in seconds; only the length is set here.
        const JobCommandSource job = commandSourceOf(arguments, unedited, QString(), QString(), QString(), sourceSeconds);
        const QStringList plain = buildJobCommand(job, programFolder);
        // The plain command is compared only up to -i.
        QCOMPARE(plain.mid(0, plain.indexOf("-i")), trimOptions);
        // A group with no input of its own, with this job as its only child, to check the same
        // trim rule inside a merge.
        const QStringList merged = buildMergeCommand(commandSourceOf({"-si", "-y", "out.mp4"}, {}), {job}, programFolder);
        // A merge command starts with -si and -y, so the child's trim options run from index 2 up
        // to its -vf.
        QCOMPARE(merged.mid(2, merged.indexOf("-vf") - 2), trimOptions);
    }

    // Checks that a watermark outside the program folder is named by a path relative to that
    // folder.
    void watermarkPathIsRelativeToTheWorkingFolder()
    {
        // The image lies in another folder than the working folder's tmp.
        const QString elsewhere = scratch.filePath("other/mark.png");
        QVERIFY(QDir().mkpath(scratch.filePath("other")));
        writeFile(elsewhere, "png");
        const QStringList command = buildJobCommand(
            commandSourceOf({"-i", "in.avi", "-y", "out.mp4"}, {"1", "0", "1", "", "", elsewhere}), programFolder);
        const QString chain = command.at(command.indexOf("-vf") + 1);
        // The program folder lies three levels below the scratch folder (tmp/velt/app), so the
        // path climbs three times and then enters other.
        QVERIFY2(chain.startsWith("movie=../../../other/mark.png[logo]"), qPrintable(chain));
        // The same path, resolved from the program folder, must reach the image written above.
        QVERIFY(QFileInfo(QDir(programFolder).filePath("../../../other/mark.png")).isFile());
    }

    // Checks merge commands: -si and -y, then for each child its trim options, a -vf chain and its
    // input, then the group's options after its -y with -s removed, then the group's output.
    void mergeGroup_data()
    {
        QTest::addColumn<QStringList>("group");
        QTest::addColumn<QList<QStringList>>("childArguments");
        QTest::addColumn<QList<QStringList>>("childFilters");
        QTest::addColumn<QStringList>("command");

        // The group's own -i a.avi does not appear in the merged command, and its -s 640x480 sets
        // the common size.
        const QStringList group = {"-i", "a.avi", "-y", "-s", "640x480", "-b:v", "1000K", "-vcodec", "mpeg4",
                                   "-acodec", "aac", "merged.mp4"};
        // The group's options after -s, which every row using this group expects just before the
        // output.
        const QStringList tail = {"-b:v", "1000K", "-vcodec", "mpeg4", "-acodec", "aac"};
        const QStringList first = {"-i", "a.avi", "-y", "-s", "640x480", "-vcodec", "mpeg4", "a.mp4"};
        const QStringList second = {"-i", "b.avi", "-y", "-s", "640x480", "-vcodec", "mpeg4", "b.mp4"};
        const QStringList small = {"-i", "c.avi", "-y", "-s", "320x240", "c.mp4"};
        const QStringList trimmed = {"-ss", "5", "-t", "3", "-i", "d.avi", "-y", "-s", "640x480", "d.mp4"};
        // Only the second value differs from the unedited list, and it becomes the third eq2
        // field, 0.1.
        const QStringList brighter = {"1", "0.1", "1", "", "", ""};

        // Unedited children get the common scale alone, without the neutral eq2 tail that a plain
        // job carries.
        QTest::newRow("two unedited children")
            << group << QList<QStringList>{first, second} << QList<QStringList>{unedited, unedited}
            << QStringList{"-si", "-y", "-vf", "scale=640:480", "-i", "a.avi", "-vf", "scale=640:480", "-i",
                           "b.avi"} + tail + QStringList{"merged.mp4"};
        // c.avi's own 320x240 gives way to the group's 640x480.
        QTest::newRow("smaller child is scaled to the common size")
            << group << QList<QStringList>{first, small} << QList<QStringList>{unedited, unedited}
            << QStringList{"-si", "-y", "-vf", "scale=640:480", "-i", "a.avi", "-vf", "scale=640:480", "-i",
                           "c.avi"} + tail + QStringList{"merged.mp4"};
        QTest::newRow("only an edited child gets the colour filter")
            << group << QList<QStringList>{first, second} << QList<QStringList>{brighter, unedited}
            << QStringList{"-si", "-y", "-vf", "scale=640:480,mp=eq2=1.0:1:0.1:1", "-i", "a.avi", "-vf",
                           "scale=640:480", "-i", "b.avi"} + tail + QStringList{"merged.mp4"};
        // The child's -ss 5 -t 3 come before its -vf and -i.
        QTest::newRow("trimmed child brings its trim options")
            << group << QList<QStringList>{trimmed, second} << QList<QStringList>{unedited, unedited}
            << QStringList{"-si", "-y", "-ss", "5", "-t", "3", "-vf", "scale=640:480", "-i", "d.avi", "-vf",
                           "scale=640:480", "-i", "b.avi"} + tail + QStringList{"merged.mp4"};
        // The group's -aspect 16:9 is kept with its other options.
        QTest::newRow("the group's chosen aspect stays")
            << QStringList{"-i", "a.avi", "-y", "-s", "640x480", "-b:v", "1000K", "-aspect", "16:9", "m.mp4"}
            << QList<QStringList>{first} << QList<QStringList>{unedited}
            << QStringList{"-si", "-y", "-vf", "scale=640:480", "-i", "a.avi", "-b:v", "1000K", "-aspect",
                           "16:9", "m.mp4"};
        // Although the group has 640x480, a child without -s gets an empty chain rather than the
        // common scale.
        QTest::newRow("child without size or edits has an empty chain")
            << group << QList<QStringList>{{"-i", "e.avi", "-y", "e.mp4"}} << QList<QStringList>{unedited}
            << QStringList{"-si", "-y", "-vf", "", "-i", "e.avi"} + tail
                   + QStringList{"merged.mp4"};
        // With no group size, the first child that has one, c.avi at 320x240, sets it; e.avi still
        // gets an empty chain, and a.avi is scaled from 640x480 down to 320x240.
        QTest::newRow("group without size: the first child's size is common")
            << QStringList{"-i", "a.avi", "-y", "-b:v", "1000K", "m.mp4"}
            << QList<QStringList>{{"-i", "e.avi", "-y", "e.mp4"}, small, first}
            << QList<QStringList>{unedited, unedited, unedited}
            << QStringList{"-si", "-y", "-vf", "", "-i", "e.avi", "-vf", "scale=320:240", "-i", "c.avi", "-vf",
                           "scale=320:240", "-i", "a.avi", "-b:v", "1000K", "m.mp4"};
        // Every chain is empty, and the group's -vn and audio options stay.
        QTest::newRow("no size anywhere: no common size, no aspect")
            << QStringList{"-i", "a.mp3", "-y", "-vn", "-acodec", "aac", "m.m4a"}
            << QList<QStringList>{{"-i", "a.mp3", "-y", "a.m4a"}, {"-i", "b.mp3", "-y", "b.m4a"}}
            << QList<QStringList>{unedited, unedited}
            << QStringList{"-si", "-y", "-vf", "", "-i", "a.mp3", "-vf", "", "-i", "b.mp3", "-vn", "-acodec", "aac",
                           "m.m4a"};
        // Without -b:v, the group's -r 25 and audio codec pass through unchanged.
        QTest::newRow("group without video bitrate keeps its output options")
            << QStringList{"-i", "a.avi", "-y", "-s", "640x480", "-r", "25", "-acodec", "aac", "m.mp4"}
            << QList<QStringList>{first} << QList<QStringList>{unedited}
            << QStringList{"-si", "-y", "-vf", "scale=640:480", "-i", "a.avi", "-r", "25", "-acodec", "aac",
                           "m.mp4"};
    }
    void mergeGroup()
    {
        QFETCH(QStringList, group);
        QFETCH(QList<QStringList>, childArguments);
        QFETCH(QList<QStringList>, childFilters);
        QFETCH(QStringList, command);
        QList<JobCommandSource> children;
        // Pairs each child's arguments with the filter values at the same index; both lists have
        // the same length in every row.
        for (int index = 0; index < childArguments.size(); ++index)
            children << commandSourceOf(childArguments.at(index), childFilters.at(index));
        // The group itself gets an empty filter-value list.
        QCOMPARE(buildMergeCommand(commandSourceOf(group, {}), children, programFolder), command);
    }

    // Checks a merge child that is both cropped and watermarked.
    void mergeChildCropAndWatermark()
    {
        const QStringList child = {"-i", "a.avi", "-cropleft", "8", "-croptop", "4", "-cropright", "8",
                                   "-cropbottom", "4", "-cropWidth", "624", "-cropHeight", "472", "-y", "-s",
                                   "640x480", "a.mp4"};
        const QStringList command = buildMergeCommand(
            commandSourceOf({"-i", "a.avi", "-y", "-s", "640x480", "-b:v", "1M", "m.mp4"}, {}),
            {commandSourceOf(child, withImages({"1", "0", "1", "", "", "<image>"}))}, programFolder);
        // The overlay at the crop corner 8:4 comes before the crop and the scale, and the unedited
        // colour values add no eq2.
        QCOMPARE(command, (QStringList{"-si", "-y", "-vf",
                                       "movie=tmp/avsifile3.png[logo];[in][logo]overlay=8:4,crop=624:472:8:4,"
                                       "scale=640:480",
                                       "-i", "a.avi", "-b:v", "1M", "m.mp4"}));
    }
};

QTEST_GUILESS_MAIN(CommandAssemblyTest)
#include "test_jobcore_commandassembly.moc"
