// Scans of the job list used by the batch start, the idle poll and the progress.
#include "jobs/batchlist.h"
#include "jobs/jobroles.h"

#include <QTreeWidget>
#include <QtTest>

// Builds small QTreeWidget lists and checks the batch-list scans against hand-counted totals,
// durations and check-box states.
class BatchListTest : public QObject {
    Q_OBJECT

    static QTreeWidgetItem *addRow(QTreeWidget &list, const QString &duration, bool checked)
    {
        // Passing the list as parent makes the row a top-level item owned by the list, so it is
        // deleted with the list when each test returns.
        auto *item = new QTreeWidgetItem(&list);
        item->setText(JobColumn::Original, duration);
        item->setCheckState(JobColumn::Check, checked ? Qt::Checked : Qt::Unchecked);
        return item;
    }

private slots:
    void checkedDurationsAndLastCheckedRow()
    {
        QTreeWidget list;
        // An empty list gives 0 both for the total and for the last checked index, not -1.
        QCOMPARE(checkedDurationSeconds(&list), 0);
        QCOMPARE(lastCheckedIndex(&list), 0);
        addRow(list, "01:02:03", true);
        addRow(list, "00:05:00", false);
        // The checked top-level rows are 0 (01:02:03 = 3723 s) and 2 (00:00:10 = 10 s), so the
        // expected total is 3733; the checked child's ten minutes are not added.
        QTreeWidgetItem *group = addRow(list, "00:00:10", true);
        auto *child = new QTreeWidgetItem(group); // merge children are not jobs of their own
        child->setText(JobColumn::Original, "00:10:00");
        child->setCheckState(JobColumn::Check, Qt::Checked);
        // Even if it were checked, the two-part 00:07 would add nothing, as the durationTexts rows
        // show.
        addRow(list, "00:07", false);
        QCOMPARE(checkedDurationSeconds(&list), 3733);
        // Index 2 is the group row; its checked child does not count as a later checked row.
        QCOMPARE(lastCheckedIndex(&list), 2);
        // Only rows 0 and 2 count; the child of row 2 and the unchecked rows 1 and 3 do not.
        QCOMPARE(checkedJobCount(&list), 2);
    }

    void durationTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("seconds");
        QTest::newRow("hours, minutes, seconds") << "01:02:03" << 3723;
        QTest::newRow("hours beyond two digits") << "100:00:01" << 360001;
        // Only the three-part form is read, so 02:03 gives 0 rather than 123.
        QTest::newRow("a single colon adds nothing") << "02:03" << 0;
        // The seconds part 02.5 reads as 0, so 0 h + 1 min + 0 s gives 60.
        QTest::newRow("a fraction makes the seconds 0") << "00:01:02.5" << 60;
        QTest::newRow("empty") << "" << 0;
    }
    void durationTexts()
    {
        QFETCH(QString, text);
        QTEST(durationTextSeconds(text), "seconds");
    }

    void checkAllBoxFollowsTheList_data()
    {
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("checked");
        QTest::addColumn<Qt::CheckState>("state");
        // An empty list counts as all checked, so the box shows Checked rather than Unchecked.
        QTest::newRow("empty list") << 0 << 0 << Qt::Checked;
        QTest::newRow("all checked") << 3 << 3 << Qt::Checked;
        QTest::newRow("one of three") << 3 << 1 << Qt::PartiallyChecked;
        QTest::newRow("none checked") << 3 << 0 << Qt::Unchecked;
    }
    void checkAllBoxFollowsTheList()
    {
        QFETCH(int, listed);
        QFETCH(int, checked);
        QTEST(checkAllState(listed, checked), "state");
    }
};

// QTEST_MAIN is used rather than the GUI-less form because QTreeWidget needs a widget application.
QTEST_MAIN(BatchListTest)
#include "test_engine_batchlist.moc"
