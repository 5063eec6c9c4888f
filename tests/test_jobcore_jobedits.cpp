// A job's edits between the strings its row stores and the values the program works with.
#include "jobcore/jobedits.h"

#include <QTest>

// Declaring the metatype lets a data column hold an optional crop, with an empty optional meaning
// "not cropped".
Q_DECLARE_METATYPE(std::optional<JobCrop>)

namespace {
const QStringList beforeOutput = {"-i", "in.avi"};
const QStringList outputOptions = {"-y", "-vcodec", "mpeg4", "out.mp4"};

// The pairs go between "-i in.avi" and "-y", where the crop pairs of a job list lie.
QStringList withPairs(const QStringList &pairs)
{
    return beforeOutput + pairs + outputOptions;
}
}

class JobEditsTest : public QObject {
    Q_OBJECT
private slots:
    void filterValues_data()
    {
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<QStringList>("effect"); // saturation, brightness, contrast
        QTest::addColumn<QString>("previewSource");
        QTest::addColumn<QString>("reservedName");
        QTest::addColumn<QString>("watermarkImage");
        QTest::addColumn<QStringList>("storedAgain");

        // The stored order is saturation, brightness, contrast, preview source, reserved name,
        // watermark image. Storing the values again gives back the same six strings.
        const QStringList edited = {"1.33", "-0.05", "0.8", "/v/in.avi", "tmp/avsifile2.ad", "tmp/avsifile2.png"};
        QTest::newRow("edited") << edited << QStringList{"1.33", "-0.05", "0.8"} << "/v/in.avi" << "tmp/avsifile2.ad"
                                << "tmp/avsifile2.png" << edited;
        const QStringList damaged = {"x", "", "1.333333333", "", "", ""};
        // The values are kept as strings and never parsed: "x" stays "x" and "1.333333333" is not
        // rounded.
        QTest::newRow("values that are no numbers stay as written")
            << damaged << QStringList{"x", "", "1.333333333"} << "" << "" << "" << damaged;
        // An empty stored list gives the defaults 1, 0, 1 and empty names. Stored again, it always
        // has six entries.
        QTest::newRow("none: an unedited job without names")
            << QStringList{} << QStringList{"1", "0", "1"} << "" << "" << "" << QStringList{"1", "0", "1", "", "", ""};
        // Only the saturation was stored, so brightness and contrast take their defaults 0 and 1.
        QTest::newRow("cut short after the saturation")
            << QStringList{"0.5"} << QStringList{"0.5", "0", "1"} << "" << "" << ""
            << QStringList{"0.5", "0", "1", "", "", ""};
    }
    void filterValues()
    {
        QFETCH(QStringList, stored);
        QFETCH(QStringList, effect);
        const JobFilterValues values = filterValuesOf(stored);
        QCOMPARE((QStringList{values.effect.saturation, values.effect.brightness, values.effect.contrast}), effect);
        QTEST(values.previewSource, "previewSource");
        QTEST(values.reservedName, "reservedName");
        QTEST(values.watermarkImage, "watermarkImage");
        QTEST(storedFilterValues(values), "storedAgain");
    }

    void crop_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<std::optional<JobCrop>>("crop");

        // JobCrop follows the pair order: left 8, top 4, right 16, bottom 2, width 616, height
        // 474.
        QTest::newRow("six pairs") << withPairs({"-cropleft", "8", "-croptop", "4", "-cropright", "16", "-cropbottom",
                                                 "2", "-cropWidth", "616", "-cropHeight", "474"})
                                   << std::optional(JobCrop{8, 4, 16, 2, 616, 474});
        QTest::newRow("not cropped") << withPairs({}) << std::optional<JobCrop>();
        // With only five pairs ("-cropHeight" is missing), the list reads as not cropped: all six
        // pairs are needed.
        QTest::newRow("a pair missing: not cropped")
            << withPairs({"-cropleft", "8", "-croptop", "4", "-cropright", "16", "-cropbottom", "2", "-cropWidth", "616"})
            << std::optional<JobCrop>();
        // Once all six options are present, the job counts as cropped even if some values are not
        // numbers. "x" and "" each read as 0.
        QTest::newRow("a value that is no number reads as 0")
            << withPairs({"-cropleft", "x", "-croptop", "4", "-cropright", "0", "-cropbottom", "0", "-cropWidth", "632",
                          "-cropHeight", ""})
            << std::optional(JobCrop{0, 4, 0, 0, 632, 0});
    }
    void crop()
    {
        QFETCH(QStringList, arguments);
        QTEST(cropOf(JobArguments(arguments)), "crop");
    }

    // The crop pairs go in before "-y", or take the place of the pairs there.
    void cropIsStoredAsThePairs()
    {
        const JobCrop crop{8, 4, 16, 2, 616, 474};
        const QStringList pairs = {"-cropleft", "8", "-croptop", "4", "-cropright", "16", "-cropbottom", "2",
                                   "-cropWidth", "616", "-cropHeight", "474"};
        // withCrop returns a new list. The pairs are inserted before "-y" when the list has none,
        // and cropOf reads the same crop back.
        const JobArguments first = withCrop(JobArguments(withPairs({})), crop);
        QCOMPARE(first.toStringList(), withPairs(pairs));
        QCOMPARE(cropOf(first), crop);
        // Cropping a list that already has pairs rewrites their values in place, so the list does
        // not get a second set.
        QCOMPARE(withCrop(first, JobCrop{0, 0, 0, 0, 640, 480}).toStringList(),
                 withPairs({"-cropleft", "0", "-croptop", "0", "-cropright", "0", "-cropbottom", "0", "-cropWidth",
                            "640", "-cropHeight", "480"}));
    }
};

QTEST_GUILESS_MAIN(JobEditsTest)
#include "test_jobcore_jobedits.moc"
