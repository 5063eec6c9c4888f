// Scans of the job list used by the batch start, the idle poll and the progress.
#include "jobs/batchlist.h"
#include "jobs/jobrow.h"

#include <QTreeWidget>
#include <QTest>

class BatchListTest : public QObject {
    Q_OBJECT

    static QTreeWidgetItem *addRow(QTreeWidget &list, qint64 seconds, bool checked)
    {
        auto *item = new QTreeWidgetItem(&list);
        JobRow(item).setDuration(seconds);
        JobRow(item).setChecked(checked);
        return item;
    }

private slots:
    void checkedDurationsAndLastCheckedRow()
    {
        QTreeWidget list;
        QCOMPARE(checkedDurationSeconds(&list), 0);
        QCOMPARE(lastCheckedIndex(&list), 0);
        addRow(list, 3723, true);
        addRow(list, 300, false);
        QTreeWidgetItem *group = addRow(list, 10, true);
        auto *child = new QTreeWidgetItem(group); // merge children are not jobs of their own
        JobRow(child).setDuration(600);
        JobRow(child).setChecked(true);
        addRow(list, 7, false);
        QCOMPARE(checkedDurationSeconds(&list), 3733);
        QCOMPARE(lastCheckedIndex(&list), 2);
        QCOMPARE(checkedJobCount(&list), 2);
    }

    void checkAllBoxFollowsTheList_data()
    {
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("checked");
        QTest::addColumn<Qt::CheckState>("state");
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

QTEST_MAIN(BatchListTest)
#include "test_jobs_batchlist.moc"
