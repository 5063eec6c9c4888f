// The job argument list and its grammar: every operation on plain lists, on
// lists with a trim prefix and crop pairs, and on an audio-only list; the
// output path stays last throughout.
#include "jobcore/jobarguments.h"

#include <QTest>
#include <functional>

namespace {
using Operation = std::function<void(JobArguments &)>;

// Six option/value pairs in a fixed order: left, top, right, bottom, width, height.
const QStringList crop = {"-cropleft", "8", "-croptop", "4", "-cropright", "8", "-cropbottom", "4",
                          "-cropWidth", "624", "-cropHeight", "472"};
const QStringList plain = {"-i", "in.avi", "-y", "-s", "640x480", "-vcodec", "mpeg4", "-acodec", "libmp3lame",
                           "out.avi"};
// The trim group comes before "-i", and the crop pairs lie between the input and "-y". Counted
// from the start, "-y" sits at index 18: 6 entries of trim and input plus 12 of crop.
const QStringList trimmedAndCropped = QStringList{"-ss", "10", "-t", "20", "-i", "in.avi"} + crop
    + QStringList{"-y", "-vcodec", "mpeg4", "-acodec", "libmp3lame", "out.avi"};
const QStringList audioOnly = {"-i", "in.mp3", "-y", "-vn", "-acodec", "libmp3lame", "out.mp3"};
}

// Declaring the metatype lets a data row hold the std::function that each row applies.
Q_DECLARE_METATYPE(Operation)

class JobArgumentsTest : public QObject {
    Q_OBJECT
private slots:
    void reading()
    {
        // The input is the value after "-i" and the output is the last entry. A missing option
        // reads as an empty string. trim and crop return their values in the order they are
        // written.
        const JobArguments list(trimmedAndCropped);
        QCOMPARE(list.toStringList(), trimmedAndCropped);
        QCOMPARE(list.input(), QString("in.avi"));
        QCOMPARE(list.output(), QString("out.avi"));
        QCOMPARE(list.value("-croptop"), QString("4"));
        QVERIFY(list.contains("-vcodec"));
        QCOMPARE(list.value("-ar"), QString());
        QCOMPARE(list.trim(), (TrimRange{"10", "20"}));
        QCOMPARE(list.crop(), (CropPairs{"8", "4", "8", "4", "624", "472"}));

        const JobArguments audio(audioOnly);
        // A list with no "-ss"/"-t" and no crop pairs gives nullopt for both, and an empty list
        // gives empty input and output.
        QCOMPARE(audio.trim(), std::nullopt);
        QCOMPARE(audio.crop(), std::nullopt);
        QCOMPARE(JobArguments().output(), QString());
        QCOMPARE(JobArguments().input(), QString());
    }

    void operations_data()
    {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QStringList>("after");

        // set wraps setOption so that each row can name just the option and the value.
        const auto set = [](const QString &option, const QString &value) {
            return Operation([=](JobArguments &list) { list.setOption(option, value); });
        };
        QTest::newRow("set: a present value is replaced")
            << plain << set("-s", "320x240")
            << QStringList{"-i", "in.avi", "-y", "-s", "320x240", "-vcodec", "mpeg4", "-acodec", "libmp3lame",
                           "out.avi"};
        // A missing pair is inserted right after "-y", at index 3 in the plain list, ahead of the
        // options already there.
        QTest::newRow("set: a missing pair goes right after -y")
            << plain << set("-ar", "44100")
            << QStringList{"-i", "in.avi", "-y", "-ar", "44100", "-s", "640x480", "-vcodec", "mpeg4", "-acodec",
                           "libmp3lame", "out.avi"};
        // The place is found from "-y", not from a fixed index, so the trim prefix and the crop
        // pairs stay before the new pair.
        QTest::newRow("set: after -y, past the trim prefix and the crop pairs")
            << trimmedAndCropped << set("-aspect", "16:9")
            << QStringList{"-ss", "10", "-t", "20", "-i", "in.avi"} + crop
                   + QStringList{"-y", "-aspect", "16:9", "-vcodec", "mpeg4", "-acodec", "libmp3lame", "out.avi"};
        QTest::newRow("set: an audio-only list")
            << audioOnly << set("-ac", "2")
            << QStringList{"-i", "in.mp3", "-y", "-ac", "2", "-vn", "-acodec", "libmp3lame", "out.mp3"};
        // replaceValue returns false for a missing option. The QVERIFY inside the lambda fails the
        // row if it does not, and the list must stay the same.
        QTest::newRow("replace: a missing option is not added")
            << audioOnly << Operation([](JobArguments &list) { QVERIFY(!list.replaceValue("-s", "1x1")); })
            << audioOnly;
        QTest::newRow("remove: the option goes with its value")
            << plain << Operation([](JobArguments &list) { list.removeOption("-s"); })
            << QStringList{"-i", "in.avi", "-y", "-vcodec", "mpeg4", "-acodec", "libmp3lame", "out.avi"};
        QTest::newRow("remove: a missing option changes nothing")
            << audioOnly << Operation([](JobArguments &list) { list.removeOption("-s"); }) << audioOnly;
        QTest::newRow("output is replaced in place")
            << trimmedAndCropped << Operation([](JobArguments &list) { list.setOutput("other.mp4"); })
            << QStringList{"-ss", "10", "-t", "20", "-i", "in.avi"} + crop
                   + QStringList{"-y", "-vcodec", "mpeg4", "-acodec", "libmp3lame", "other.mp4"};
        // On an empty list, the output becomes the only entry.
        QTest::newRow("output of an empty list")
            << QStringList() << Operation([](JobArguments &list) { list.setOutput("out.mp4"); })
            << QStringList{"out.mp4"};
        QTest::newRow("trim: a new group goes first")
            << plain << Operation([](JobArguments &list) { list.setTrim({"1.5", "30"}); })
            << QStringList{"-ss", "1.5", "-t", "30"} + plain;
        // mid(4) drops the old "-ss 10 -t 20", so the new group takes its place at the front.
        QTest::newRow("trim: an existing group is replaced, not doubled")
            << trimmedAndCropped << Operation([](JobArguments &list) { list.setTrim({"0", "5"}); })
            << QStringList{"-ss", "0", "-t", "5"} + trimmedAndCropped.mid(4);
        QTest::newRow("trim: removed")
            << trimmedAndCropped << Operation([](JobArguments &list) { list.removeTrim(); })
            << trimmedAndCropped.mid(4);
        // In this list "-i in.avi" follows the trim group. The pairs go after it and before "-y",
        // which is where plain.mid(2) begins.
        QTest::newRow("crop: new pairs go right before -y, in order")
            << QStringList{"-ss", "10", "-t", "20"} + plain
            << Operation([](JobArguments &list) { list.setCrop({"8", "4", "8", "4", "624", "472"}); })
            << QStringList{"-ss", "10", "-t", "20", "-i", "in.avi"} + crop + plain.mid(2);
        // mid(18) keeps everything from "-y" on. The 12 crop entries keep their places and only
        // their values change.
        QTest::newRow("crop: existing pairs take the new values")
            << trimmedAndCropped
            << Operation([](JobArguments &list) { list.setCrop({"0", "0", "0", "0", "640", "480"}); })
            << QStringList{"-ss", "10", "-t", "20", "-i", "in.avi", "-cropleft", "0", "-croptop", "0",
                           "-cropright", "0", "-cropbottom", "0", "-cropWidth", "640", "-cropHeight", "480"}
                   + trimmedAndCropped.mid(18);
        // removeCrop drops all twelve crop entries and leaves the trim group and the input as they
        // were.
        QTest::newRow("crop: removed")
            << trimmedAndCropped << Operation([](JobArguments &list) { list.removeCrop(); })
            << QStringList{"-ss", "10", "-t", "20", "-i", "in.avi", "-y", "-vcodec", "mpeg4", "-acodec",
                           "libmp3lame", "out.avi"};
    }
    void operations()
    {
        QFETCH(QStringList, before);
        QFETCH(Operation, operation);
        // Each row builds a list from "before", applies its operation and compares the whole list
        // with "after".
        JobArguments list(before);
        operation(list);
        QTEST(list.toStringList(), "after");
    }
};

QTEST_GUILESS_MAIN(JobArgumentsTest)
#include "test_jobcore_jobarguments.moc"
