// Merge groups: building a group from selected jobs, its name and output path,
// its summed durations, and rows dropped onto a group joining it.
#include "jobcore/argumentsbuilder.h"
#include "jobs/jobrow.h"
#include "jobs/joblistediting.h"
#include "jobs/mergegroups.h"
#include "jobcore/temporaryjobfiles.h"
#include "listfixture.h"
#include "testmedia.h"

#include <QFile>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Goes through the list's own selection, as the window does, rather than handing the rows straight
// to createMergeGroup. "/fallback" is the folder the group writes to when the last job's output
// path names no folder.
QTreeWidgetItem *mergeRows(QTreeWidget *list, const QList<QTreeWidgetItem *> &rows)
{
    selectRows(list, rows);
    return createMergeGroup(list, list->selectedItems(), "/fallback");
}

// Only the first four values are copied from a source; the others are temporary names that each
// copy gets for itself.
QStringList filterValuesOf(const QTreeWidgetItem *row)
{
    return JobRow::of(row).filterValues();
}

// Reserved names and watermark copies are made in this folder, so the tests check paths and files
// here.
QString tmpPath(const QString &name)
{
    return temporaryJobFolder() + '/' + name;
}
}

class MergeGroupTest : public QObject {
    Q_OBJECT
private slots:
    // A fresh scratch folder for each test keeps temporary files from earlier tests out of the
    // numbering, which the checks on avsifile numbers rely on.
    void init() { scratch = std::make_unique<ScratchProgramFolder>(); }
    void cleanup() { scratch.reset(); }

    void groupHoldsCopiesOfTheSelectedJobs()
    {
        myTreeWidget list;
        const QList<QTreeWidgetItem *> jobs = addJobs(&list, 3);
        // Job 1 is skipped, so the group's two members are jobs 0 and 2, in that order.
        QTreeWidgetItem *group = mergeRows(&list, {jobs[0], jobs[2]});
        QVERIFY(group);
        // The group is appended after the three jobs, which stay in the list.
        QCOMPARE(list.topLevelItemCount(), 4);
        QCOMPARE(list.topLevelItem(3), group);
        QCOMPARE(group->text(JobColumn::Check), QString("xinjian"));
        QCOMPARE(group->checkState(JobColumn::Check), Qt::Checked);
        QCOMPARE(group->text(JobColumn::Name), QString("merge1"));
        QCOMPARE(group->text(JobColumn::Status), QString("Ready"));
        QCOMPARE(group->text(JobColumn::Profile), QString("MP4"));
        QCOMPARE(group->text(JobColumn::OutputFile), QString("newmerge1.mp4"));
        // The group writes into the last job's folder, /out, under the name newmerge plus the
        // group's number.
        QCOMPARE(JobRow::of(group).outputPath(), QString("/out/newmerge1.mp4"));
        // The input path and saved indexes come from jobs[2], the last selected job, and not from
        // the first.
        QCOMPARE(JobRow::of(group).inputPath(), JobRow::of(jobs[2]).inputPath());
        QCOMPARE(JobRow::of(group).savedIndexes(), JobRow::of(jobs[2]).savedIndexes());
        // The group converts with the last job's choices, over the length of all its members.
        JobProperties expected = JobRow::of(jobs[2]).properties();
        // Two one-minute members give 120 s.
        expected.durationSeconds = 120;
        // 928 kb/s × 120 s = 111360 kbit = 13920 kB; divided by 1024 that is 13.59375, shown to
        // three places.
        expected.estimatedSizeMB = "13.594"; // 928 kb/s over 120 s
        QCOMPARE(jobPropertyList(group), expected.dialogTexts());
        QCOMPARE(group->text(JobColumn::Original), QString("00:02:00"));
        // Building a group clears the selection, so a second merge starts from nothing selected.
        QVERIFY(list.selectedItems().isEmpty());

        QCOMPARE(group->childCount(), 2);
        for (int index : {0, 1}) {
            const QTreeWidgetItem *child = group->child(index);
            // Child 0 copies jobs[0] and child 1 copies jobs[2], hence index * 2.
            const QTreeWidgetItem *source = jobs[index * 2];
            QCOMPARE(child->text(JobColumn::Name), source->text(JobColumn::Name));
            QCOMPARE(child->text(JobColumn::Original), source->text(JobColumn::Original));
            // Only the group converts and writes, so its children leave the status, profile and
            // output columns blank.
            for (int column : {JobColumn::Status, JobColumn::Profile, JobColumn::OutputFile})
                QVERIFY(child->text(column).isEmpty());
            QCOMPARE(JobRow::of(child).arguments(), JobRow::of(source).arguments());
            // Only the first four values are compared, because the reserved name and the watermark
            // differ per child.
            QCOMPARE(filterValuesOf(child).mid(0, 4), filterValuesOf(source).mid(0, 4));
            // Children built by a merge get this size hint; rows dropped onto a group get 40×30
            // instead.
            QCOMPARE(child->sizeHint(JobColumn::Name), QSize(100, 25));
        }
        // The selected jobs stay as they were.
        QCOMPARE(JobRow::of(jobs[0]).outputPath(), QString("/out/clip0.mp4"));
        QCOMPARE(jobs[0]->checkState(JobColumn::Check), Qt::Checked);
    }

    // Whatever profile the other members have, the group names, converts with
    // and writes the container of the last selected one's.
    void groupTakesTheLastSelectedJobsProfile_data()
    {
        // "last" is the index of the job placed last in the list handed over; the other of jobs 1
        // and 2 goes in the middle.
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("profile");
        QTest::addColumn<QString>("outputFile");
        QTest::addColumn<QString>("videoCodec");
        QTest::newRow("AVI last") << 1 << "AVI Video" << "newmerge1.avi" << "libxvid";
        QTest::newRow("MP4 last") << 2 << "MP4 Video" << "newmerge1.mp4" << "libx264";
    }
    void groupTakesTheLastSelectedJobsProfile()
    {
        myTreeWidget list;
        const QList<QTreeWidgetItem *> jobs = addJobs(&list, 3);
        // Jobs 0 and 1 become AVI jobs in their profile text, codec, output path and format, so
        // only jobs[2] differs.
        for (QTreeWidgetItem *avi : {jobs[0], jobs[1]}) {
            avi->setText(JobColumn::Profile, "AVI Video");
            JobArguments arguments = JobRow::of(avi).arguments();
            arguments.setOption("-vcodec", "libxvid");
            arguments.setOutput("/out/" + avi->text(JobColumn::Name).replace(".mp4", ".avi"));
            JobRow(avi).setArguments(arguments);
            setJobProperty(avi, &JobProperties::outputFormat, "AVI");
        }
        jobs[2]->setText(JobColumn::Profile, "MP4 Video");
        QFETCH(int, last);
        // createMergeGroup is called directly, so the order is exactly as given. With last = 1 the
        // order is jobs 0, 2, 1, and the AVI job 1 leads the group; with last = 2 the order is 0,
        // 1, 2.
        QTreeWidgetItem *group = createMergeGroup(&list, {jobs[0], jobs[3 - last], jobs[last]}, "/fallback");
        QTEST(group->text(JobColumn::Profile), "profile");
        QTEST(group->text(JobColumn::OutputFile), "outputFile");
        // The output folder still comes from the last job; only the file name and container
        // change.
        QCOMPARE(JobRow::of(group).outputPath(), "/out/" + group->text(JobColumn::OutputFile));
        QTEST(JobRow::of(group).arguments().value("-vcodec"), "videoCodec");
        QCOMPARE(JobRow::of(group).properties().outputFormat, JobRow::of(jobs[last]).properties().outputFormat);
    }

    void childrenGetTemporaryNamesOfTheirOwn()
    {
        // Taking numbers 0 and 1 leaves 2 and 3 as the first free ones, so the children must skip
        // files that already exist.
        for (const char *taken : {"avsifile0.ad", "avsifile1.ad"})
            QVERIFY(QFile(tmpPath(taken)).open(QIODevice::WriteOnly));
        myTreeWidget list;
        const QList<QTreeWidgetItem *> jobs = addJobs(&list, 2);
        QTreeWidgetItem *group = mergeRows(&list, jobs);
        const QStringList first = filterValuesOf(group->child(0));
        const QStringList second = filterValuesOf(group->child(1));
        // There are six values per child: four copied from the source, then the reserved name and
        // the watermark image.
        QCOMPARE(first.size(), 6);
        // A child's reserved .ad file and its watermark .png share one number.
        QCOMPARE(first[FilterValue::ReservedName], tmpPath("avsifile2.ad"));
        QCOMPARE(first[FilterValue::WatermarkImage], tmpPath("avsifile2.png"));
        QCOMPARE(second[FilterValue::ReservedName], tmpPath("avsifile3.ad"));
        // The reserved name is held by creating its file on disk. No .png exists for the second
        // child, whose source has no watermark image to copy.
        QVERIFY(QFileInfo::exists(tmpPath("avsifile3.ad")));
        QVERIFY(!QFileInfo::exists(tmpPath("avsifile3.png")));
    }

    void childKeepsItsSourcesWatermark()
    {
        myTreeWidget list;
        const QList<QTreeWidgetItem *> jobs = addJobs(&list, 2);
        QStringList values = filterValuesOf(jobs[0]);
        // The source points at a real image with known content, so the child's copy can be told
        // apart and read back.
        values[FilterValue::WatermarkImage] = tmpPath("source-mark.png");
        JobRow(jobs[0]).setFilterValues(values);
        QFile mark(values[FilterValue::WatermarkImage]);
        QVERIFY(mark.open(QIODevice::WriteOnly));
        mark.write("picture");
        mark.close();

        QTreeWidgetItem *group = mergeRows(&list, jobs);
        QFile copy(filterValuesOf(group->child(0))[FilterValue::WatermarkImage]);
        // The child gets a copy under its own temporary name, not a path to the source's image.
        QVERIFY(copy.fileName() != mark.fileName());
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), QByteArray("picture"));
        // The second source's watermark path names no file, so nothing is copied for its child.
        QVERIFY(!QFileInfo::exists(filterValuesOf(group->child(1))[FilterValue::WatermarkImage]));
    }

    void childOfAJobWithoutFilterValuesGetsTheDefaults()
    {
        myTreeWidget list;
        const QList<QTreeWidgetItem *> jobs = addJobs(&list, 2);
        // An empty list stands for a job that has no filter values at all.
        JobRow(jobs[1]).setFilterValues({});
        QTreeWidgetItem *group = mergeRows(&list, jobs);
        const QStringList values = filterValuesOf(group->child(1));
        // The first three values are fixed defaults; the fourth is the source's own input path.
        QCOMPARE(values.mid(0, 4), (QStringList{"1", "0", "1", "/media/clip1.mp4"}));
        // Even with defaults, the child still reserves a temporary name of its own.
        QVERIFY(values[FilterValue::ReservedName].startsWith(temporaryJobFolder()));
    }

    void nothingIsBuiltWithoutTwoSelectedRowsOrAnyJob_data()
    {
        QTest::addColumn<QList<int>>("selected"); // top-level rows; rows 2 and 3 are groups
        QTest::newRow("nothing") << QList<int>{};
        QTest::newRow("one job") << QList<int>{0};
        // Two groups alone give two selected rows but no plain job, and this is also refused.
        QTest::newRow("two groups only") << QList<int>{2, 3};
    }
    void nothingIsBuiltWithoutTwoSelectedRowsOrAnyJob()
    {
        QFETCH(QList<int>, selected);
        myTreeWidget list;
        const QList<QTreeWidgetItem *> jobs = addJobs(&list, 2);
        // Both groups are built from the same two jobs and become rows 2 and 3.
        QVERIFY(mergeRows(&list, jobs));
        QVERIFY(mergeRows(&list, jobs));
        QList<QTreeWidgetItem *> rows;
        for (int row : selected)
            rows.append(list.topLevelItem(row));
        // Each case returns nullptr, leaves the list at four rows and still clears the selection.
        QCOMPARE(mergeRows(&list, rows), nullptr);
        QCOMPARE(list.topLevelItemCount(), 4);
        QVERIFY(list.selectedItems().isEmpty());
    }

    void namesAndOutputsNeverRepeat()
    {
        myTreeWidget list;
        const QList<QTreeWidgetItem *> jobs = addJobs(&list, 2);
        QTreeWidgetItem *first = mergeRows(&list, jobs);
        // Both groups are merged from the same jobs, since the first merge cleared the selection
        // and the jobs are reselected.
        QTreeWidgetItem *second = mergeRows(&list, jobs);
        QCOMPARE(second->text(JobColumn::Name), QString("merge2"));
        selectRows(&list, {first});
        // Removing merge1 does not free its number: the next group is merge3, not merge1.
        takeSelectedRows(&list);

        QTreeWidgetItem *third = mergeRows(&list, jobs);
        QCOMPARE(third->text(JobColumn::Name), QString("merge3"));
        QCOMPARE(JobRow::of(third).outputPath(), QString("/out/newmerge3.mp4"));
        QCOMPARE(third->text(JobColumn::OutputFile), QString("newmerge3.mp4"));
    }

    void groupSkipsAnOutputPathAJobAlreadyWrites()
    {
        myTreeWidget list;
        const QList<QTreeWidgetItem *> jobs = addJobs(&list, 2);
        // Job 0 already writes /out/newmerge1.mp4, so number 1 is skipped. The name and the output
        // file move on together.
        JobRow(jobs[0]).setOutputPath("/out/newmerge1.mp4");
        QTreeWidgetItem *group = mergeRows(&list, jobs);
        QCOMPARE(group->text(JobColumn::Name), QString("merge2"));
        QCOMPARE(JobRow::of(group).outputPath(), QString("/out/newmerge2.mp4"));
    }

    void groupSkipsTheOutputOfAnEarlierSession()
    {
        // A file from an earlier run sits in the folder the jobs write to, though no row in the
        // list names it.
        QTemporaryDir folder;
        QFile earlier(folder.filePath("newmerge1.mp4"));
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        myTreeWidget list;
        const QList<QTreeWidgetItem *> jobs = addJobs(&list, 2);
        for (QTreeWidgetItem *job : jobs)
            JobRow(job).setOutputPath(folder.filePath(job->text(JobColumn::OutputFile)));
        QTreeWidgetItem *group = mergeRows(&list, jobs);
        QCOMPARE(group->text(JobColumn::Name), QString("merge2"));
        QCOMPARE(JobRow::of(group).outputPath(), folder.filePath("newmerge2.mp4"));
    }

    void groupWritesToTheFallbackFolderWhenTheJobNamesNone()
    {
        myTreeWidget list;
        const QList<QTreeWidgetItem *> jobs = addJobs(&list, 2);
        // A bare file name has no folder, so the fallback folder passed to createMergeGroup is
        // used.
        JobRow(jobs[1]).setOutputPath("clip1.mp4");
        QCOMPARE(JobRow::of(mergeRows(&list, jobs)).outputPath(), QString("/fallback/newmerge1.mp4"));
    }

    // The group is written with the last selected job's bitrates over its
    // members' lengths together, whatever the members' own estimates (10 MB each).
    void durationsAndSizesAreSummed_data()
    {
        QTest::addColumn<QList<qint64>>("durations");
        QTest::addColumn<QStringList>("lastBitrates");
        QTest::addColumn<QString>("totalDuration");
        QTest::addColumn<QString>("totalSize");
        // Sizes are cut to one decimal, not rounded: (800 + 128) kb/s × 135 s / 8 / 1024 = 15.29
        // MB, which shows as 15.2MB.
        QTest::newRow("short") << QList<qint64>{90, 45} << QStringList{"800", "128"} << "00:02:15" << "15.2MB";
        // 2048 kb/s × 120 s = 245760 kbit, and / 8 / 1024 = 30 MB exactly.
        QTest::newRow("the last job's bitrates") << QList<qint64>{60, 60} << QStringList{"1920", "128"} << "00:02:00"
                                                 << "30MB";
        // The hours column goes past 24 rather than wrapping: 25 h at 928 kb/s is 9.96 GB, shown
        // as 9.9GB.
        QTest::newRow("past a day") << QList<qint64>{23 * 3600, 2 * 3600} << QStringList{"800", "128"} << "25:00:00"
                                    << "9.9GB";
        QTest::newRow("long source") << QList<qint64>{100 * 3600, 1} << QStringList{"800", "128"} << "100:00:01"
                                     << "39.8GB";
        // A member whose duration is 0 adds nothing, and empty bitrates give a size of 0.
        QTest::newRow("unknown duration, no bitrates") << QList<qint64>{0, 6} << QStringList{"", ""} << "00:00:06"
                                                       << "0MB";
    }
    void durationsAndSizesAreSummed()
    {
        QFETCH(QList<qint64>, durations);
        QFETCH(QStringList, lastBitrates);
        QFETCH(QString, totalDuration);
        QFETCH(QString, totalSize);
        myTreeWidget list;
        QList<QTreeWidgetItem *> jobs;
        for (int index = 0; index < durations.size(); ++index) {
            JobFixture fixture;
            fixture.name = QString("part%1.mp4").arg(index);
            fixture.durationSeconds = durations[index];
            jobs.append(addJob(&list, fixture));
        }
        // Only the last job's bitrates are changed; the other jobs keep the fixture's defaults,
        // which do not enter the size.
        setJobProperty(jobs.last(), &JobProperties::outputVideoBitrate, lastBitrates[0]);
        setJobProperty(jobs.last(), &JobProperties::outputAudioBitrate, lastBitrates[1]);
        QTreeWidgetItem *group = mergeRows(&list, jobs);
        QCOMPARE(group->text(JobColumn::Original), totalDuration);
        // The output column shows the same total as the original column.
        QCOMPARE(group->text(JobColumn::Output), totalDuration);
        QCOMPARE(group->text(JobColumn::Size), totalSize);
    }

    // The totals follow the members as they come and go (each job: one minute at 928 kb/s).
    void groupTotalsFollowItsMembers_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<QString>("size");
        QTest::newRow("as built") << "none" << "00:03:00" << "20.3MB";
        QTest::newRow("a job dropped onto it") << "drop" << "00:04:00" << "27.1MB";
        QTest::newRow("a member removed") << "remove" << "00:02:00" << "13.5MB";
    }
    void groupTotalsFollowItsMembers()
    {
        QFETCH(QString, change);
        myTreeWidget list;
        // Job 3 stays out of the group so that it can be dropped onto it.
        const QList<QTreeWidgetItem *> jobs = addJobs(&list, 4);
        QTreeWidgetItem *group = mergeRows(&list, {jobs[0], jobs[1], jobs[2]});
        if (change == "drop") {
            selectRows(&list, {jobs[3]});
            // A copy of job 3 joins the group, giving four minutes, or 928 × 240 / 8 / 1024 =
            // 27.18 MB.
            list.copySelectionIntoGroupOf(group);
        } else if (change == "remove") {
            // Removing one of three members leaves two minutes.
            selectRows(&list, {group->child(0)});
            takeSelectedRows(&list);
        }
        QTEST(group->text(JobColumn::Original), "duration");
        QTEST(group->text(JobColumn::Output), "duration");
        QTEST(group->text(JobColumn::Size), "size");
    }

    void droppedRowsJoinTheGroupWithWhatTheConversionReads()
    {
        myTreeWidget list;
        // The list is sized, allows drag and drop and extended selection, and is shown and exposed
        // below, so that visualItemRect gives the group's real place on screen.
        list.resize(600, 400);
        list.setDragDropMode(QAbstractItemView::DragDrop);
        list.setSelectionMode(QAbstractItemView::ExtendedSelection);
        const QList<QTreeWidgetItem *> jobs = addJobs(&list, 4);
        QTreeWidgetItem *group = mergeRows(&list, {jobs[0], jobs[1]});
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));

        // The group itself is selected too, yet only jobs 2 and 3 join it, giving four members.
        selectRows(&list, {jobs[2], jobs[3], group});
        // A drop reaches the list as it does from a real drag: entered first, then dropped.
        QMimeData *rows = list.model()->mimeData(list.selectionModel()->selectedIndexes());
        const QPoint onGroup = list.visualItemRect(group).center();
        const Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction;
        QDragEnterEvent enter(onGroup, actions, rows, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(onGroup), actions, rows, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list.viewport(), &drop);
        // After adding the rows itself, the list leaves the drop unaccepted; the sources are
        // checked below to still be in the list.
        QVERIFY(!drop.isAccepted());
        delete rows;

        // The four jobs and the one group remain, and no top-level row is added.
        QCOMPARE(list.topLevelItemCount(), 5);
        QVERIFY(list.selectedItems().isEmpty());
        QCOMPARE(group->childCount(), 4);
        QCOMPARE(group->text(JobColumn::Original), QString("00:04:00"));
        for (int index : {2, 3}) {
            const QTreeWidgetItem *member = group->child(index);
            // The group's first two members are jobs 0 and 1, so members 2 and 3 line up with jobs
            // 2 and 3.
            const QTreeWidgetItem *source = jobs[index];
            for (int column : {JobColumn::Name, JobColumn::Original, JobColumn::Output, JobColumn::Size})
                QCOMPARE(member->text(column), source->text(column));
            QVERIFY(member->text(JobColumn::OutputFile).isEmpty());
            QVERIFY(!member->data(JobColumn::Check, Qt::CheckStateRole).isValid());
            QCOMPARE(member->sizeHint(JobColumn::Name), QSize(40, 30));
            const JobRow memberRow = JobRow::of(member), sourceRow = JobRow::of(source);
            QCOMPARE(memberRow.arguments(), sourceRow.arguments());
            QCOMPARE(memberRow.savedIndexes(), sourceRow.savedIndexes());
            QCOMPARE(memberRow.watermarkSettings(), sourceRow.watermarkSettings());
            QCOMPARE(memberRow.durationSeconds(), sourceRow.durationSeconds());
            QCOMPARE(filterValuesOf(member).mid(0, 4), filterValuesOf(source).mid(0, 4));
            // Each dropped member reserves its own temporary file on disk.
            QVERIFY(QFileInfo::exists(filterValuesOf(member)[FilterValue::ReservedName]));
            QCOMPARE(source->treeWidget(), &list);
        }
    }

    void dropTargetDecidesTheGroup_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("newMembers");
        // Dropping onto a member joins that member's group.
        QTest::newRow("onto a member") << "member" << 2;
        QTest::newRow("onto a plain job") << "job" << 0;
        QTest::newRow("onto nothing") << "none" << 0;
    }
    void dropTargetDecidesTheGroup()
    {
        QFETCH(QString, target);
        QFETCH(int, newMembers);
        myTreeWidget list;
        const QList<QTreeWidgetItem *> jobs = addJobs(&list, 4);
        QTreeWidgetItem *group = mergeRows(&list, {jobs[0], jobs[1]});
        QTreeWidgetItem *targetRow = target == "member" ? group->child(0) : target == "job" ? jobs[3] : nullptr;
        // A member already in the group is selected too, and it is copied in again: two new
        // members.
        selectRows(&list, {jobs[2], group->child(1)});
        QCOMPARE(list.copySelectionIntoGroupOf(targetRow).size(), newMembers);
        QCOMPARE(group->childCount(), 2 + newMembers);
        // The selection is cleared whether or not anything joined.
        QVERIFY(list.selectedItems().isEmpty());
    }

    void requestEditAnnouncesADoubleClick()
    {
        myTreeWidget list;
        QTreeWidgetItem *job = addJob(&list);
        QSignalSpy doubleClicks(&list, &QTreeWidget::itemDoubleClicked);
        list.requestEdit(job, JobColumn::OutputFile);
        QCOMPARE(doubleClicks.size(), 1);
        // The spy records the item first and the column second.
        QCOMPARE(doubleClicks[0][0].value<QTreeWidgetItem *>(), job);
        QCOMPARE(doubleClicks[0][1].toInt(), int(JobColumn::OutputFile));
    }

private:
    // Created in init and released in cleanup, so each test has its own folder.
    std::unique_ptr<ScratchProgramFolder> scratch;
};

// QTEST_MAIN gives the widgets the application object they need.
QTEST_MAIN(MergeGroupTest)
#include "test_jobs_mergegroups.moc"
