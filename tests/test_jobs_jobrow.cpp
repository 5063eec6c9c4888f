// The job row gateway: every value written comes back as written, a copy of
// the row carries them, and none of them sits in a role that Qt keeps for itself.
#include "jobs/batchlist.h"
#include "jobs/jobrow.h"

#include <QLabel>
#include <QProgressBar>
#include <QTreeWidget>
#include <QTest>
#include <QTranslator>

namespace {
JobProperties everyProperty()
{
    return {"mkv", "1920x1080", "h264", "ac3", "23.976", "8000", "1024.500", "MP4", "1280x720",
            "H.264/MPEG-4 AVC", "MPEG-4 AAC", "25", "2000", "500.250", 90061, "448", "128", "1.778", "90061.5"};
}

void writeEverything(JobRow row)
{
    row.setArguments(JobArguments({"-ss", "1", "-t", "2", "-i", "/in/a b.mkv", "-y", "-vcodec", "libx264",
                                   "-acodec", "libfaac", "/out/a b.mp4"}));
    row.setSavedIndexes({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    row.setFilterValues({"1.2", "0.1", "0.9", "/in/a b.mkv", "tmp/avsifile0.ad", "tmp/avsifile0.png"});
    row.setWatermarkSettings("text|hello|10|20");
    row.setState(JobState::Finished);
    row.setProperties(everyProperty());
    row.setOutputDuration(3600);
    row.setChecked(true);
}

void compareEverything(const JobRow &row)
{
    QCOMPARE(row.arguments().input(), QString("/in/a b.mkv"));
    QCOMPARE(row.outputPath(), QString("/out/a b.mp4"));
    QCOMPARE(row.arguments().trim(), (TrimRange{"1", "2"}));
    QCOMPARE(row.savedIndexes(), (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    QCOMPARE(row.filterValues().at(5), QString("tmp/avsifile0.png"));
    QCOMPARE(row.watermarkSettings(), QString("text|hello|10|20"));
    QCOMPARE(row.state(), JobState::Finished);
    const JobProperties properties = row.properties();
    const JobProperties expected = everyProperty();
    QCOMPARE(properties.dialogTexts(), expected.dialogTexts());
    QCOMPARE(properties.sourceAspect, expected.sourceAspect);
    QCOMPARE(properties.durationExact, expected.durationExact);
    QCOMPARE(row.durationSeconds(), 90061);
    QCOMPARE(row.outputDurationSeconds(), 3600);
    QVERIFY(row.isChecked());
}
}

class JobRowTest : public QObject {
    Q_OBJECT
private slots:
    void everyValueComesBack()
    {
        QTreeWidget list;
        list.setColumnCount(JobColumn::Count);
        auto *item = new QTreeWidgetItem(&list);
        writeEverything(JobRow(item));
        compareEverything(JobRow::of(item));

        std::unique_ptr<QTreeWidgetItem> copy(item->clone());
        compareEverything(JobRow::of(copy.get()));
    }

    // A parameter choice is kept as two lists in one order: the category, the
    // format, then Vcodec, VSize, VBitrate, VframeRate, Vaspect, Acodec,
    // ASamplerate, ABitrate, AChannels; each combo here has an index of its own.
    void parameterChoiceKeptInSavedOrder()
    {
        ParameterChoice choice;
        choice.profileFile = "mine.user.xml";
        choice.ProfileDevice = {"General Video", 10};
        choice.ProfileDetails = {"MP4", 11};
        choice.of(Parameter::Vcodec) = {"H.264/MPEG-4 AVC", 12};
        choice.of(Parameter::VSize) = {"640x480", 13};
        choice.of(Parameter::VBitrate) = {"800K", 14};
        choice.of(Parameter::VframeRate) = {"25fps", 15};
        choice.of(Parameter::Vaspect) = {"16:9", 16};
        choice.of(Parameter::Acodec) = {"MPEG-4 AAC", 17};
        choice.of(Parameter::ASamplerate) = {"44100", 18};
        choice.of(Parameter::ABitrate) = {"128K", 19};
        choice.of(Parameter::AChannels) = {"Stereo", 20};
        QTreeWidgetItem item;
        JobRow(&item).setParameterChoice(choice);

        const JobRow row = JobRow::of(&item);
        QCOMPARE(row.savedIndexes(), (QStringList{"10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20"}));
        QCOMPARE(choice.texts(), (QStringList{"General Video", "MP4", "H.264/MPEG-4 AVC", "640x480", "800K", "25fps",
                                              "16:9", "MPEG-4 AAC", "44100", "128K", "Stereo"}));
        QVERIFY(row.parameterChoice() == choice);
    }

    void durationsAreShownAsTheyAreKept()
    {
        QTreeWidgetItem item;
        JobRow row(&item);
        row.setDuration(25 * 3600 + 61);
        row.setOutputDuration(59);
        QCOMPARE(item.text(JobColumn::Original), QString("25:01:01"));
        QCOMPARE(item.text(JobColumn::Output), QString("00:00:59"));
        // The texts are for showing only: the kept numbers do not follow an edited text.
        item.setText(JobColumn::Original, "00:00:01");
        QCOMPARE(row.durationSeconds(), 25 * 3600 + 61);
    }

    // Below Qt::UserRole only the view's own values: texts, check box, alignment, size hint.
    void nothingIsKeptInQtsOwnRoles()
    {
        QTreeWidgetItem item;
        writeEverything(JobRow(&item));
        const QList<int> viewRoles = {Qt::DisplayRole, Qt::EditRole, Qt::CheckStateRole};
        for (int column = 0; column < JobColumn::Count; ++column) {
            for (int role = 0; role < Qt::UserRole; ++role) {
                if (!viewRoles.contains(role))
                    QVERIFY2(!item.data(column, role).isValid(),
                             qPrintable(QString("column %1, role %2").arg(column).arg(role)));
            }
        }
    }

    // The state is the one value the Status cell shows: a text, a progress bar,
    // or a picture whose tool tip is the failure reason. A state shown before
    // gives way.
    void stateShowsInTheStatusCell_data()
    {
        QTest::addColumn<JobState>("state");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("widgetClass"); // empty: the cell holds no widget
        QTest::newRow("ready") << JobState::Ready << "Ready" << "";
        QTest::newRow("waiting") << JobState::Waiting << "waiting" << "";
        QTest::newRow("converting") << JobState::Converting << "" << "QProgressBar";
        QTest::newRow("finished") << JobState::Finished << "" << "QLabel";
        QTest::newRow("failed") << JobState::Failed << "" << "QLabel";
        QTest::newRow("stopped") << JobState::Stopped << "" << "QLabel";
    }
    void stateShowsInTheStatusCell()
    {
        QFETCH(JobState, state);
        QFETCH(QString, text);
        QFETCH(QString, widgetClass);
        QTreeWidget list;
        list.setColumnCount(JobColumn::Count);
        auto *item = new QTreeWidgetItem(&list);
        JobRow row(item);
        QCOMPARE(row.state(), JobState::Ready);
        row.setState(state == JobState::Converting ? JobState::Stopped : JobState::Converting);
        row.setFailureReason(ReasonText("Test", "the reason"));
        row.setState(state);

        QCOMPARE(row.state(), state);
        QCOMPARE(item->text(JobColumn::Status), text);
        const QWidget *shown = list.itemWidget(item, JobColumn::Status);
        QCOMPARE(shown ? QString(shown->metaObject()->className()) : QString(), widgetClass);
        if (auto *icon = qobject_cast<const QLabel *>(shown))
            QCOMPARE(icon->toolTip(), QString("the reason"));
        if (auto *bar = qobject_cast<const QProgressBar *>(shown)) {
            QCOMPARE(bar->value(), 0);
            row.showProgress(57);
            QCOMPARE(bar->value(), 57);
        }
    }

    // A failed row keeps its reason in no language of its own: a language
    // switch relabels the tool tips of its cells and of its status picture.
    void failureReasonFollowsTheLanguage()
    {
        QTreeWidget list;
        list.setColumnCount(JobColumn::Count);
        auto *item = new QTreeWidgetItem(&list);
        JobRow row(item);
        row.setFailureReason(ReasonText("FailureReason", "The encoder reported: %1", {"Invalid data (%2)"}));
        row.setState(JobState::Failed);
        const auto toolTips = [&] {
            QStringList tips{list.itemWidget(item, JobColumn::Status)->toolTip()};
            for (int column = 0; column < JobColumn::Count; ++column)
                tips << item->toolTip(column);
            tips.removeDuplicates();
            return tips;
        };
        QCOMPARE(toolTips(), QStringList{"The encoder reported: Invalid data (%2)"});

        QTranslator german;
        QVERIFY(german.load(qEnvironmentVariable("APP_DIR") + "/language/lang_DE.qm"));
        QCoreApplication::installTranslator(&german);
        relabelStates(&list);
        QCOMPARE(toolTips(), QStringList{"Der Encoder meldete: Invalid data (%2)"});
        QCOMPARE(row.failureReason(), QString("Der Encoder meldete: Invalid data (%2)"));

        QCoreApplication::removeTranslator(&german);
        row.setFailureReason(ReasonText());
        QCOMPARE(toolTips(), QStringList{QString()});
    }
};

QTEST_MAIN(JobRowTest)
#include "test_jobs_jobrow.moc"
