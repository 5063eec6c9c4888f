// The job argument list and its grammar: every operation on plain lists, on
// lists with a trim prefix and crop pairs, and on an audio-only list; the
// output path stays last throughout.
#include "jobs/core/jobarguments.h"
#include "jobs/core/jobparameters.h"

#include <QtTest>
#include <functional>

namespace {
using Operation = std::function<void(JobArguments &)>;

// The six crop options in the order setCrop writes them, each followed by its value: twelve
// entries that sit between the input pair and "-y".
const QStringList crop = {"-cropleft", "8", "-croptop", "4", "-cropright", "8", "-cropbottom", "4",
                          "-cropWidth", "624", "-cropHeight", "472"};
// A list without a trim prefix or crop pairs. The input pair comes first, then "-y", and the
// output is the last entry.
const QStringList plain = {"-i", "in.avi", "-y", "-s", "640x480", "-vcodec", "mpeg4", "-acodec", "libmp3lame",
                           "out.avi"};
// Four trim entries, the input pair, then twelve crop entries. That puts "-y" at index 18, so
// mid(4) drops only the trim group and mid(18) keeps everything from "-y" to the output.
const QStringList trimmedAndCropped = QStringList{"-ss", "10", "-t", "20", "-i", "in.avi"} + crop
    + QStringList{"-y", "-vcodec", "mpeg4", "-acodec", "libmp3lame", "out.avi"};
// Carries "-vn" and no "-vcodec", and has neither a trim group nor crop pairs. It stands for a
// list where video operations must leave things alone.
const QStringList audioOnly = {"-i", "in.mp3", "-y", "-vn", "-acodec", "libmp3lame", "out.mp3"};
// The codec name is followed by its preset and threads pairs. The codec rows expect
// replaceVideoCodec to treat those pairs as belonging to libx264, so they leave or arrive together
// with it.
const QStringList x264 = {"-i", "in.avi", "-y", "-vcodec", "libx264", "-fpre", "x264/libx264-superfast.ffpreset",
                          "-threads", "0", "-acodec", "libfaac", "out.mp4"};
}

// Registering the callable type lets addColumn<Operation> and QFETCH carry one operation per data
// row.
Q_DECLARE_METATYPE(Operation)

class JobArgumentsTest : public QObject {
    Q_OBJECT
private slots:
    // Lookups only, no changes. Trim is read as start then length, and crop in the order left,
    // top, right, bottom, width, height.
    void reading()
    {
        const JobArguments list(trimmedAndCropped);
        QCOMPARE(list.toStringList(), trimmedAndCropped);
        QCOMPARE(list.input(), QString("in.avi"));
        QCOMPARE(list.output(), QString("out.avi"));
        QCOMPARE(list.value("-croptop"), QString("4"));
        QVERIFY(list.contains("-vcodec"));
        // An absent option reads as an empty string, not as a failure.
        QCOMPARE(list.value("-ar"), QString());
        QCOMPARE(list.trim(), (TrimRange{"10", "20"}));
        QCOMPARE(list.crop(), (CropPairs{"8", "4", "8", "4", "624", "472"}));
        QVERIFY(list.hasVideoCodec());

        const JobArguments audio(audioOnly);
        // Without a trim group or crop pairs, both readers give std::nullopt rather than a struct
        // of empty fields.
        QCOMPARE(audio.trim(), std::nullopt);
        QCOMPARE(audio.crop(), std::nullopt);
        QVERIFY(!audio.hasVideoCodec());
        // A default-constructed list has no entries, so both input and output read as empty
        // strings.
        QCOMPARE(JobArguments().output(), QString());
        QCOMPARE(JobArguments().input(), QString());
    }

    // Every row compares the whole resulting list, which checks where an entry landed and also
    // that nothing else moved.
    void operations_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QStringList>("after");

        // Both lambdas capture by value, so each row's option and value live on after this data
        // function returns and until operations() runs the row.
        const auto set = [](const QString &option, const QString &value) {
            return Operation([=](JobArguments &list) { list.setOption(option, value); });
        };
        QTest::newRow("set: a present value is replaced")
            << plain << set("-s", "320x240")
            << QStringList{"-i", "in.avi", "-y", "-s", "320x240", "-vcodec", "mpeg4", "-acodec", "libmp3lame",
                           "out.avi"};
        // A new pair goes right after "-y", ahead of every existing option, and is not appended
        // before the output.
        QTest::newRow("set: a missing pair goes right after -y")
            << plain << set("-ar", "44100")
            << QStringList{"-i", "in.avi", "-y", "-ar", "44100", "-s", "640x480", "-vcodec", "mpeg4", "-acodec",
                           "libmp3lame", "out.avi"};
        // Here "-y" is at index 18, behind the trim prefix and the crop pairs. The new pair lands
        // there and not after the input pair.
        QTest::newRow("set: after -y, past the trim prefix and the crop pairs")
            << trimmedAndCropped << set("-aspect", "16:9")
            << QStringList{"-ss", "10", "-t", "20", "-i", "in.avi"} + crop
                   + QStringList{"-y", "-aspect", "16:9", "-vcodec", "mpeg4", "-acodec", "libmp3lame", "out.avi"};
        QTest::newRow("set: an audio-only list")
            << audioOnly << set("-ac", "2")
            << QStringList{"-i", "in.mp3", "-y", "-ac", "2", "-vn", "-acodec", "libmp3lame", "out.mp3"};
        // The new pair follows the anchor's value ("libmp3lame"), so the output stays last.
        QTest::newRow("set after: a missing pair follows its anchor's pair")
            << audioOnly << Operation([](JobArguments &list) { list.setOptionAfter("-ab", "128K", "-acodec"); })
            << QStringList{"-i", "in.mp3", "-y", "-vn", "-acodec", "libmp3lame", "-ab", "128K", "out.mp3"};
        // When the anchor is absent, setOptionAfter falls back to the same spot setOption uses.
        QTest::newRow("set after: without the anchor, right after -y")
            << QStringList{"-i", "in.mp3", "-y", "out.mp3"}
            << Operation([](JobArguments &list) { list.setOptionAfter("-ab", "128K", "-acodec"); })
            << QStringList{"-i", "in.mp3", "-y", "-ab", "128K", "out.mp3"};
        // Unlike setOption, replaceValue returns false for an absent option and adds nothing. The
        // QVERIFY inside the lambda runs when operations() calls it.
        QTest::newRow("replace: a missing option is not added")
            << audioOnly << Operation([](JobArguments &list) { QVERIFY(!list.replaceValue("-s", "1x1")); })
            << audioOnly;
        QTest::newRow("remove: the option goes with its value")
            << plain << Operation([](JobArguments &list) { list.removeOption("-s"); })
            << QStringList{"-i", "in.avi", "-y", "-vcodec", "mpeg4", "-acodec", "libmp3lame", "out.avi"};
        QTest::newRow("remove: a missing option changes nothing")
            << audioOnly << Operation([](JobArguments &list) { list.removeOption("-s"); }) << audioOnly;
        // setInput rewrites the value after "-i" and setOutput rewrites the last entry. No other
        // entry changes position.
        QTest::newRow("input and output are replaced in place")
            << trimmedAndCropped << Operation([](JobArguments &list) {
                   list.setInput("other.avi");
                   list.setOutput("other.mp4");
               })
            << QStringList{"-ss", "10", "-t", "20", "-i", "other.avi"} + crop
                   + QStringList{"-y", "-vcodec", "mpeg4", "-acodec", "libmp3lame", "other.mp4"};
        // Even an empty list gets a single entry, so the output is last when it stands alone.
        QTest::newRow("output of an empty list")
            << QStringList() << Operation([](JobArguments &list) { list.setOutput("out.mp4"); })
            << QStringList{"out.mp4"};
        // The trim group goes ahead of everything, including "-i".
        QTest::newRow("trim: a new group goes first")
            << plain << Operation([](JobArguments &list) { list.setTrim({"1.5", "30"}); })
            << QStringList{"-ss", "1.5", "-t", "30"} + plain;
        // mid(4) drops the old trim group. The new values take its place instead of a second group
        // being added.
        QTest::newRow("trim: an existing group is replaced, not doubled")
            << trimmedAndCropped << Operation([](JobArguments &list) { list.setTrim({"0", "5"}); })
            << QStringList{"-ss", "0", "-t", "5"} + trimmedAndCropped.mid(4);
        QTest::newRow("trim: removed")
            << trimmedAndCropped << Operation([](JobArguments &list) { list.removeTrim(); })
            << trimmedAndCropped.mid(4);
        // Before this operation, "-y" follows the trim prefix and the input pair. plain.mid(2)
        // starts at "-y", so the expected list shows the twelve crop entries inserted right after
        // "in.avi".
        QTest::newRow("crop: new pairs go right before -y, in order")
            << QStringList{"-ss", "10", "-t", "20"} + plain
            << Operation([](JobArguments &list) { list.setCrop({"8", "4", "8", "4", "624", "472"}); })
            << QStringList{"-ss", "10", "-t", "20", "-i", "in.avi"} + crop + plain.mid(2);
        // The values change in place. mid(18) keeps the tail from "-y" on unchanged.
        QTest::newRow("crop: existing pairs take the new values")
            << trimmedAndCropped
            << Operation([](JobArguments &list) { list.setCrop({"0", "0", "0", "0", "640", "480"}); })
            << QStringList{"-ss", "10", "-t", "20", "-i", "in.avi", "-cropleft", "0", "-croptop", "0",
                           "-cropright", "0", "-cropbottom", "0", "-cropWidth", "640", "-cropHeight", "480"}
                   + trimmedAndCropped.mid(18);
        // All twelve crop entries go, leaving the trim prefix, the input pair and the rest.
        QTest::newRow("crop: removed")
            << trimmedAndCropped << Operation([](JobArguments &list) { list.removeCrop(); })
            << QStringList{"-ss", "10", "-t", "20", "-i", "in.avi", "-y", "-vcodec", "mpeg4", "-acodec",
                           "libmp3lame", "out.avi"};

        // The first element is the codec name and any further elements are pairs passed along with
        // it.
        const auto codec = [](const QStringList &arguments) {
            return Operation([=](JobArguments &list) { list.replaceVideoCodec(arguments); });
        };
        const QStringList x264Arguments = {"libx264", "-fpre", "x264/libx264-superfast.ffpreset", "-threads", "0"};
        // Switching away from libx264 removes its "-fpre" and "-threads" pairs together with the
        // name.
        QTest::newRow("codec: x264 leaves with its preset and threads")
            << x264 << codec({"mpeg4"})
            << QStringList{"-i", "in.avi", "-y", "-vcodec", "mpeg4", "-acodec", "libfaac", "out.mp4"};
        // Inserts all five arguments after "-vcodec" in order, so the result equals the x264 list
        // exactly.
        QTest::newRow("codec: x264 comes with all its arguments")
            << QStringList{"-i", "in.avi", "-y", "-vcodec", "mpeg4", "-acodec", "libfaac", "out.mp4"}
            << codec(x264Arguments) << x264;
        // For libxvid only the name is written. The existing "-threads 8" pair is removed even
        // though the arguments passed in include it.
        QTest::newRow("codec: only the name of another codec, its threads pair gone")
            << QStringList{"-i", "in.avi", "-y", "-vcodec", "libxvid", "-threads", "8", "-acodec", "aac", "o.avi"}
            << codec({"libxvid", "-threads", "8"})
            << QStringList{"-i", "in.avi", "-y", "-vcodec", "libxvid", "-acodec", "aac", "o.avi"};
        // An audio-only list has no "-vcodec" pair. None is added and "-vn" stays.
        QTest::newRow("codec: an audio-only list keeps -vn") << audioOnly << codec({"mpeg4"}) << audioOnly;
        // An empty argument list leaves the list untouched.
        QTest::newRow("codec: an unknown codec changes nothing") << plain << codec({}) << plain;
    }
    // QTEST compares against the "after" column of the current row. This same body also serves
    // parameterChoices.
    void operations()
    {
        QFETCH(QStringList, before);
        QFETCH(Operation, operation);
        JobArguments list(before);
        operation(list);
        QTEST(list.toStringList(), "after");
    }

    // What each parameter choice writes into a job's list.
    void parameterChoices_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QStringList>("after");
        using namespace JobParameters;
        // The plain list without "-s". It shows the frame-size choice "Auto" inserting nothing
        // when no size pair is present.
        const QStringList sampled = {"-i", "in.avi", "-y", "-vcodec", "mpeg4", "-acodec", "libmp3lame", "out.avi"};

        // The sample rate uses the setOption spot right after "-y".
        QTest::newRow("sample rate lands right after -y, before -vcodec")
            << sampled << Operation([](JobArguments &list) { setSampleRate(list, "44100"); })
            << QStringList{"-i", "in.avi", "-y", "-ar", "44100", "-vcodec", "mpeg4", "-acodec", "libmp3lame",
                           "out.avi"};
        // With "Auto", a present "-s" takes the source size 720x576.
        QTest::newRow("frame size Auto sets the source size on a present -s")
            << plain << Operation([](JobArguments &list) { setFrameSize(list, "Auto", "720x576"); })
            << QStringList{"-i", "in.avi", "-y", "-s", "720x576", "-vcodec", "mpeg4", "-acodec", "libmp3lame",
                           "out.avi"};
        // "Auto" does not add an "-s" pair when there is none.
        QTest::newRow("frame size Auto inserts nothing")
            << sampled << Operation([](JobArguments &list) { setFrameSize(list, "Auto", "720x576"); }) << sampled;
        // "30fps" writes "-r 30" with the suffix stripped. "Auto" then replaces the value with the
        // source rate, so a single "-r 25" pair remains.
        QTest::newRow("frame rate: the number without fps; Auto the source rate")
            << sampled << Operation([](JobArguments &list) {
                   setFrameRate(list, "30fps", "25");
                   setFrameRate(list, "Auto", "25");
               })
            << QStringList{"-i", "in.avi", "-y", "-r", "25", "-vcodec", "mpeg4", "-acodec", "libmp3lame",
                           "out.avi"};
        // "Auto" is written literally as the "-b:v" value. The empty choice changes neither the
        // value nor the list.
        QTest::newRow("video bitrate Auto is written as shown; empty changes nothing")
            << sampled << Operation([](JobArguments &list) {
                   setVideoBitrate(list, "Auto");
                   setVideoBitrate(list, "");
               })
            << QStringList{"-i", "in.avi", "-y", "-b:v", "Auto", "-vcodec", "mpeg4", "-acodec", "libmp3lame",
                           "out.avi"};
        // Choosing "default" at index 0 neither removes nor overwrites the "16:9" set first. The
        // pair sits right after "-y" at index 18.
        QTest::newRow("aspect back at default keeps the earlier aspect, inside a trimmed and cropped list")
            << trimmedAndCropped << Operation([](JobArguments &list) {
                   setAspect(list, "16:9", 2);
                   setAspect(list, "default", 0);
               })
            << QStringList{"-ss", "10", "-t", "20", "-i", "in.avi"} + crop
                   + QStringList{"-y", "-aspect", "16:9", "-vcodec", "mpeg4", "-acodec", "libmp3lame", "out.avi"};
        // "MPEG-4" writes mpeg4 and drops the x264 pairs, then "H.264/MPEG-4 AVC" brings back
        // libx264 with its preset and threads. Both calls must report success.
        QTest::newRow("video codec by its display name, there and back")
            << x264 << Operation([](JobArguments &list) {
                   QVERIFY(setVideoCodec(list, "MPEG-4"));
                   QVERIFY(setVideoCodec(list, "H.264/MPEG-4 AVC"));
               })
            << x264;
        // An unmapped name keeps the "-acodec" pair but empties its value.
        QTest::newRow("audio codec: unknown names give an empty value")
            << audioOnly << Operation([](JobArguments &list) { setAudioCodec(list, "Vorbis"); })
            << QStringList{"-i", "in.mp3", "-y", "-vn", "-acodec", "", "out.mp3"};
        // The audio bitrate is anchored after the "-acodec" pair, so "-ab" lands after
        // "libmp3lame" and not after "-y".
        QTest::newRow("audio bitrate follows the -acodec pair")
            << sampled << Operation([](JobArguments &list) { setAudioBitrate(list, "128K"); })
            << QStringList{"-i", "in.avi", "-y", "-vcodec", "mpeg4", "-acodec", "libmp3lame", "-ab", "128K",
                           "out.avi"};
        // An unmapped channel text still inserts "-ac", with an empty value.
        QTest::newRow("channels: other texts give an empty value")
            << audioOnly << Operation([](JobArguments &list) { setChannels(list, "7.1"); })
            << QStringList{"-i", "in.mp3", "-y", "-ac", "", "-vn", "-acodec", "libmp3lame", "out.mp3"};
        // "-ac" ends up ahead of "-ar" because each new pair goes right after "-y". The second
        // round only replaces values in place, so no pair appears twice.
        QTest::newRow("running a choice twice is running it once")
            << sampled << Operation([](JobArguments &list) {
                   for (int round = 0; round < 2; ++round) {
                       setSampleRate(list, "22050");
                       setChannels(list, "Mono");
                       setAudioBitrate(list, "64K");
                   }
               })
            << QStringList{"-i", "in.avi", "-y", "-ac", "1", "-ar", "22050", "-vcodec", "mpeg4", "-acodec",
                           "libmp3lame", "-ab", "64K", "out.avi"};
    }
    // Reuses operations(). This slot's data has the same three columns, so its QFETCH and QTEST
    // calls find them.
    void parameterChoices()
    {
        operations();
    }

    void propertyValuesOfTheChoices()
    {
        using namespace JobParameters;
        // "Auto" gives the source size; any other choice is returned as given.
        QCOMPARE(outputFrameSize("Auto", "720x576"), QString("720x576"));
        QCOMPARE(outputFrameSize("320x240", "720x576"), QString("320x240"));
        // The "K" is stripped, so "800K" gives "800". "Auto" gives the source bitrate, here
        // "1500".
        QCOMPARE(outputVideoBitrate("800K", "1500"), QString("800"));
        QCOMPARE(outputVideoBitrate("Auto", "1500"), QString("1500"));
        QCOMPARE(outputFrameRate("29.97fps", "25"), QString("29.97"));
        // "Auto" gives "64", and otherwise the "K" is stripped.
        QCOMPARE(outputAudioBitrate("Auto"), QString("64"));
        QCOMPARE(outputAudioBitrate("192K"), QString("192"));
        // The "5.1" layout counts six channels.
        QCOMPARE(channelCount("5.1"), QString("6"));
    }
};

// These tests build no widgets, so a core application without a GUI suffices.
QTEST_GUILESS_MAIN(JobArgumentsTest)
#include "test_jobs_core_jobarguments.moc"
