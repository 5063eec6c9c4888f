// What the main window hands the edit dialog: the effect value conversions,
// the job's edits as read from its row and the launch list built from them.
#include "editor/effectvalues.h"
#include "editor/launchlist.h"
#include "jobs/jobrow.h"

#include <QTest>
#include <QTreeWidgetItem>

namespace {
const QStringList plainArguments = {"-i", "/v/in.avi", "-y", "-vcodec", "libx264", "/out/in.mp4"};
// The first three values are the neutral effect (factor 1, offset 0, factor 1), then the source
// and two temporary files.
const QStringList neutralFilters = {"1", "0", "1", "/v/in.avi", "/app/tmp/avsifile3.ad", "/app/tmp/avsifile3.png"};

// A job as its row stores it, read as the main window hands it over.
EditedJob storedJob(const QStringList &arguments, const QStringList &filterValues, const QString &watermarkSettings)
{
    QTreeWidgetItem item;
    JobRow row(&item);
    row.setArguments(JobArguments(arguments));
    row.setFilterValues(filterValues);
    row.setWatermarkSettings(watermarkSettings);
    return EditedJob::of(row);
}
}

class EditorLaunchListTest : public QObject {
    Q_OBJECT
private slots:
    // Every whole slider position comes back as itself after being stored.
    void sliderPositionsSurviveStoring()
    {
        // Covers all 201 whole positions, including both ends and 0, through both the factor and
        // the offset mapping.
        for (int position = -100; position <= 100; ++position) {
            const QString text = QString::number(position);
            QCOMPARE(factorToSlider(sliderToFactor(text)), text);
            QCOMPARE(offsetToSlider(sliderToOffset(text)), text);
        }
    }

    void storedValues_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("factor");
        QTest::addColumn<QString>("offset");
        // The rows follow factor = 1 + position / 100 and offset = position / 100. Text that is
        // not a number gives the neutral 1 and 0.
        QTest::newRow("lowest") << "-100" << "0" << "-1";
        QTest::newRow("-33") << "-33" << "0.67" << "-0.33";
        QTest::newRow("neutral") << "0" << "1" << "0";
        QTest::newRow("5") << "5" << "1.05" << "0.05";
        QTest::newRow("33") << "33" << "1.33" << "0.33";
        QTest::newRow("highest") << "100" << "2" << "1";
        QTest::newRow("not a number") << "abc" << "1" << "0";
    }
    void storedValues()
    {
        QFETCH(QString, position);
        QFETCH(QString, factor);
        QFETCH(QString, offset);
        QCOMPARE(sliderToFactor(position), factor);
        QCOMPARE(sliderToOffset(position), offset);
    }

    void uneditedJob()
    {
        const QStringList list = buildLaunchList(storedJob(plainArguments, neutralFilters, QString()), EditTab::Trim);
        // With no watermark settings stored the list has 15 entries. Entry 12 is "1" for the Trim
        // tab.
        const QStringList expected = {"-fileNa", "/v/in.avi", "0", "0", "0", "0", "0", "0", "0", "0", "-1", "20",
                                      "1", "/app/tmp/avsifile3.png", "-1"};
        QCOMPARE(list, expected);
    }

    void editedJob()
    {
        const QStringList arguments = {"-ss", "30", "-t", "60", "-i", "/v/in.avi", "-cropleft", "12", "-croptop", "6",
                                       "-cropright", "0", "-cropbottom", "100", "-cropWidth", "628", "-cropHeight",
                                       "374", "-y", "/out/in.mp4"};
        const QStringList filters = {"1.33", "0.35", "0.67", "/v/in.avi", "/t/a.ad", "/t/a.png"};
        const QString watermark = "-watermark,0,-Horizontal,300,-Vertical,150,-Transparent,0";
        const QStringList list = buildLaunchList(storedJob(arguments, filters, watermark), EditTab::Effect);
        QCOMPARE(list.size(), 16);
        // The crop comes out as stored (12, 6, 0, 100). The filters turn into 33, 35 and -33, then
        // start 30 and end 30 + 60 = 90.
        QCOMPARE(list.mid(2, 10), QStringList({"12", "6", "0", "100", "33", "35", "-33", "30", "90", "20"}));
        // Entry 12 follows the requested tab: 2 for Effect here, against 1 for Trim above.
        QCOMPARE(list.at(12), QString("2"));
        QCOMPARE(list.at(13), QString("/t/a.png"));
        // The stored watermark settings are appended unchanged as a sixteenth entry.
        QCOMPARE(list.at(15), watermark);
    }

    // The dialog is told whether the job's output holds pictures: a sound-only
    // profile leaves them out ("-vn"), whatever the source holds.
    void whetherTheOutputHoldsPictures_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("pictures");
        QTest::newRow("video profile") << plainArguments << true;
        QTest::newRow("sound-only profile")
            << QStringList{"-i", "/v/in.avi", "-y", "-vn", "-acodec", "libmp3lame", "-ab", "192K", "/out/in.mp3"} << false;
        QTest::newRow("trimmed sound-only profile")
            << QStringList{"-ss", "15", "-t", "1", "-i", "/v/in.avi", "-y", "-vn", "-acodec", "libmp3lame", "/out/in.mp3"}
            << false;
    }
    void whetherTheOutputHoldsPictures()
    {
        QFETCH(QStringList, arguments);
        // "-vn" anywhere in the arguments marks the output as sound only, even with a trim placed
        // before "-i".
        QTEST(storedJob(arguments, neutralFilters, QString()).outputHasPictures, "pictures");
    }

    void trimThatIsNoNumberCountsAsZero()
    {
        const QStringList arguments = {"-ss", "x", "-t", "15", "-i", "/v/in.avi", "-y", "/o.mp4"};
        const QStringList list = buildLaunchList(storedJob(arguments, neutralFilters, QString()), EditTab::Crop);
        // The start is passed on as the text "x" but counts as 0 for the end: 0 + 15 = 15.
        QCOMPARE(list.mid(9, 2), QStringList({"x", "15"}));
        QCOMPARE(list.size(), 15);
    }
};

QTEST_GUILESS_MAIN(EditorLaunchListTest)
#include "test_editor_launchlist.moc"
