// Editing the job list: removing and clearing rows, check boxes, renaming the
// output file, and which job controls the list state enables.
#include "jobs/batchlist.h"
#include "jobs/joblistediting.h"
#include "jobs/jobrow.h"
#include "listfixture.h"

#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <QTranslator>

// Registers OutputNameCheck with the meta-type system so that QTest::addColumn and QFETCH can
// carry it as a column of the rename data rows.
Q_DECLARE_METATYPE(OutputNameCheck)

namespace {
// Builds a list from "A,B,G[g1,g2]": plain jobs and groups with their members.
void buildList(QTreeWidget *list, const QString &layout)
{
    // The pattern matches one entry: capture 1 is a top-level name, and capture 2 is the optional
    // comma list inside brackets. For "A,G[g1,g2]" globalMatch yields "A" with an empty capture 2,
    // then "G" with "g1,g2". The commas between entries match nothing and are passed over.
    static const QRegularExpression entry(R"((\w+)(?:\[([\w,]*)\])?)");
    auto matches = entry.globalMatch(layout);
    while (matches.hasNext()) {
        const auto match = matches.next();
        // Each top-level row gets a fixture that differs only by name, so every other job value
        // keeps the fixture's defaults.
        JobFixture fixture;
        fixture.name = match.captured(1);
        QTreeWidgetItem *row = addJob(list, fixture);
        // SkipEmptyParts means a plain entry, or "G[]", adds no children. Members are bare items
        // that carry only a name text and no job data.
        for (const QString &member : match.captured(2).split(',', Qt::SkipEmptyParts)) {
            auto *child = new QTreeWidgetItem;
            child->setText(JobColumn::Name, member);
            row->addChild(child);
        }
    }
}

// Writes the list back in buildList's layout format, one level of children deep, so a whole list
// can be compared as one string, e.g. "A,G[g2]". An empty list gives "".
QString describeList(const QTreeWidget *list)
{
    QStringList rows;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = list->topLevelItem(row);
        QStringList members;
        for (int child = 0; child < item->childCount(); ++child)
            members.append(item->child(child)->text(JobColumn::Name));
        rows.append(item->text(JobColumn::Name) + (members.isEmpty() ? QString() : '[' + members.join(',') + ']'));
    }
    return rows.join(',');
}

QTreeWidgetItem *findRow(QTreeWidget *list, const QString &name)
{
    // MatchRecursive finds member rows as well as top-level rows. The first exact match wins, so
    // names in a layout should be unique. The result is nullptr when no row has the name.
    const auto found = list->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, JobColumn::Name);
    return found.isEmpty() ? nullptr : found.first();
}

void selectByNames(QTreeWidget *list, const QStringList &names)
{
    // Clearing first keeps earlier selections from carrying over. Every name passed in must exist
    // in the list.
    list->clearSelection();
    for (const QString &name : names)
        findRow(list, name)->setSelected(true);
}

QStringList enabledControls(const JobControlStates &states)
{
    QStringList enabled;
    // The names are pushed in this fixed order, so each expected list in
    // jobControlsFollowSelection_data must follow the same order.
    const QList<std::pair<const char *, bool>> controls = {
        {"properties", states.properties}, {"edit", states.edit}, {"rename", states.rename},
        {"remove", states.remove}, {"clear", states.clear}, {"play", states.play},
        {"merge", states.merge}, {"settings", states.settings}};
    for (const auto &[name, on] : controls) {
        if (on)
            enabled.append(name);
    }
    return enabled;
}
}

class ListEditingTest : public QObject {
    Q_OBJECT
private slots:
    // The columns are the layout, the names to select, the list left behind as describeList writes
    // it, and RemovedRows::rowCount(). Selecting a group takes its members without counting them
    // (count 1). A sole member takes its emptied group with it (count 2). Selection order matters:
    // "G" then "g1" counts 1, while "g1" then "G" counts 2.
    void removeSelectedRows_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("remaining");
        QTest::addColumn<int>("rowsTaken");
        QTest::newRow("one job") << "A,B,C" << QStringList{"B"} << "A,C" << 1;
        QTest::newRow("two jobs") << "A,B,C" << QStringList{"C", "A"} << "B" << 2;
        QTest::newRow("every job") << "A,B" << QStringList{"A", "B"} << "" << 2;
        QTest::newRow("one member of two") << "A,G[g1,g2]" << QStringList{"g1"} << "A,G[g2]" << 1;
        QTest::newRow("only member takes its group") << "A,G[g1]" << QStringList{"g1"} << "A" << 2;
        QTest::newRow("group goes with its members") << "A,G[g1,g2]" << QStringList{"G"} << "A" << 1;
        QTest::newRow("group then its member") << "A,G[g1,g2]" << QStringList{"G", "g1"} << "A" << 1;
        QTest::newRow("member then its group") << "A,G[g1,g2]" << QStringList{"g1", "G"} << "A" << 2;
        QTest::newRow("all members") << "G[g1,g2],B" << QStringList{"g1", "g2"} << "B" << 3;
    }
    void removeSelectedRows()
    {
        QFETCH(QString, layout);
        QFETCH(QStringList, selection);
        QFETCH(QString, remaining);
        QFETCH(int, rowsTaken);
        myTreeWidget list;
        buildList(&list, layout);
        selectByNames(&list, selection);
        const RemovedRows removed = takeSelectedRows(&list);
        QCOMPARE(describeList(&list), remaining);
        QCOMPARE(removed.rowCount(), rowsTaken);
        // Taking rows must also leave nothing selected.
        QVERIFY(list.selectedItems().isEmpty());
    }

    // Removing G also reports its member g2 as removed, and the cell widget of a removed row is
    // reported too. A null widget is never reported. The removed row's combo is gone once deferred
    // deletions run, while the kept row's combo stays in its cell.
    void removalTellsWhichPointersToDrop()
    {
        myTreeWidget list;
        // Gives the view JobColumn::Count columns so that the Profile cell exists and can hold a
        // widget.
        list.setColumnCount(JobColumn::Count);
        buildList(&list, "A,B,G[g1,g2]");
        QTreeWidgetItem *kept = findRow(&list, "A");
        QTreeWidgetItem *editedMember = findRow(&list, "g2");
        // QPointer turns null when the combo is destroyed, which is how its deletion is checked
        // afterwards.
        QPointer<QComboBox> chooserOfRemoved = new QComboBox;
        QPointer<QComboBox> chooserOfKept = new QComboBox;
        list.setItemWidget(findRow(&list, "G"), JobColumn::Profile, chooserOfRemoved);
        list.setItemWidget(kept, JobColumn::Profile, chooserOfKept);

        selectByNames(&list, {"G", "B"});
        {
            // The inner block ends the RemovedRows lifetime before the deferred deletions are
            // flushed.
            const RemovedRows removed = takeSelectedRows(&list);
            QVERIFY(removed.contains(editedMember));
            QVERIFY(!removed.contains(kept));
            QVERIFY(removed.containsCellWidget(chooserOfRemoved));
            QVERIFY(!removed.containsCellWidget(chooserOfKept));
            QVERIFY(!removed.containsCellWidget(nullptr));
        }
        // Objects scheduled with deferred deletion are only destroyed when a DeferredDelete event
        // is handled. Sending the posted events of that type flushes them without a running event
        // loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(chooserOfRemoved.isNull());
        QCOMPARE(list.itemWidget(kept, JobColumn::Profile), chooserOfKept.data());
    }

    // For "A,G[g1],B" the count is 3, one for each top-level row, yet contains still reports the
    // member g1. A second take on the now empty list returns zero rows.
    void clearTakesEveryRow()
    {
        myTreeWidget list;
        buildList(&list, "A,G[g1],B");
        QTreeWidgetItem *member = findRow(&list, "g1");
        const RemovedRows removed = takeAllRows(&list);
        QCOMPARE(list.topLevelItemCount(), 0);
        QCOMPARE(removed.rowCount(), 3);
        QVERIFY(removed.contains(member));
        QVERIFY(takeAllRows(&list).rowCount() == 0);
    }

    void checkAllSetsTopLevelRowsOnly_data()
    {
        QTest::addColumn<bool>("checked");
        QTest::newRow("check all") << true;
        QTest::newRow("uncheck all") << false;
    }
    void checkAllSetsTopLevelRowsOnly()
    {
        QFETCH(bool, checked);
        myTreeWidget list;
        buildList(&list, "A,B,G[g1]");
        // Row A starts in the opposite state, so it must be actively set, and g1 starts partially
        // checked. After the call, every top-level row holds the requested state while the member
        // keeps PartiallyChecked: children are left alone.
        findRow(&list, "A")->setCheckState(JobColumn::Check, checked ? Qt::Unchecked : Qt::Checked);
        QTreeWidgetItem *member = findRow(&list, "g1");
        member->setCheckState(JobColumn::Check, Qt::PartiallyChecked);
        setAllJobsChecked(&list, checked);
        for (int row = 0; row < list.topLevelItemCount(); ++row)
            QCOMPARE(list.topLevelItem(row)->checkState(JobColumn::Check), checked ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(member->checkState(JobColumn::Check), Qt::PartiallyChecked);
    }

    void checkAllBoxFollowsRows_data()
    {
        QTest::addColumn<QString>("checks");  // one digit per top-level row, the last row is a group
        QTest::addColumn<int>("current");     // -1: no current row
        QTest::addColumn<int>("boxState");    // -1: left as it is
        QTest::addColumn<bool>("editButtons");
        // With a group as the current row, the box is set only when nothing is checked. Edit
        // buttons need a current non-group row and at least one checked job; "000" with row 0
        // current leaves them off.
        QTest::newRow("none checked") << "000" << 0 << int(Qt::Unchecked) << false;
        QTest::newRow("some checked") << "110" << 0 << int(Qt::PartiallyChecked) << true;
        QTest::newRow("all checked") << "111" << 1 << int(Qt::Checked) << true;
        QTest::newRow("no current row") << "110" << -1 << -1 << false;
        QTest::newRow("group current, some checked") << "110" << 2 << -1 << false;
        QTest::newRow("group current, none checked") << "000" << 2 << int(Qt::Unchecked) << false;
        QTest::newRow("empty list") << "" << -1 << -1 << false;
    }
    void checkAllBoxFollowsRows()
    {
        QFETCH(QString, checks);
        QFETCH(int, current);
        QFETCH(int, boxState);
        QFETCH(bool, editButtons);
        myTreeWidget list;
        // Rows are built here instead of with buildList so each row's check state comes from its
        // digit. The last row gets an unnamed child to make it a group, and "" adds no rows at
        // all.
        for (int row = 0; row < checks.size(); ++row) {
            JobFixture fixture;
            fixture.name = QString("job%1").arg(row);
            fixture.checked = checks[row] == '1';
            QTreeWidgetItem *job = addJob(&list, fixture);
            if (row == checks.size() - 1)
                job->addChild(new QTreeWidgetItem);
        }
        if (current >= 0)
            list.setCurrentItem(list.topLevelItem(current));
        // The count from checkedJobCount feeds checkAllUpdate, so both are covered together.
        const CheckAllUpdate update = checkAllUpdate(&list, checkedJobCount(&list));
        // -1 stands for an empty optional, meaning the box is left as it is.
        QCOMPARE(update.boxState.has_value() ? int(*update.boxState) : -1, boxState);
        QCOMPARE(update.enableEditButtons, editButtons);
    }

    void jobControlsFollowSelection_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QStringList>("selection");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QStringList>("enabled");
        QTest::newRow("empty list") << "" << QStringList{} << "" << QStringList{};
        // With rows but no selection only "clear" is on. Merge appears only with two jobs
        // selected. A job without a frame size loses edit. The group loses edit and play. The
        // member g1 keeps edit and play but loses rename and settings.
        QTest::newRow("nothing selected") << "A,B" << QStringList{} << "A" << QStringList{"clear"};
        QTest::newRow("two jobs") << "A,B" << QStringList{"A", "B"} << "B"
                                  << QStringList{"remove", "clear", "merge"};
        QTest::newRow("one job") << "A,B" << QStringList{"A"} << "A"
                                 << QStringList{"properties", "edit", "rename", "remove", "clear", "play", "settings"};
        QTest::newRow("audio-only job") << "Audio" << QStringList{"Audio"} << "Audio"
                                        << QStringList{"properties", "rename", "remove", "clear", "play", "settings"};
        QTest::newRow("merge group") << "A,G[g1]" << QStringList{"G"} << "G"
                                     << QStringList{"properties", "rename", "remove", "clear", "settings"};
        QTest::newRow("group member") << "A,G[g1]" << QStringList{"g1"} << "g1"
                                      << QStringList{"properties", "edit", "remove", "clear", "play"};
    }
    void jobControlsFollowSelection()
    {
        QFETCH(QString, layout);
        QFETCH(QStringList, selection);
        QFETCH(QString, current);
        QFETCH(QStringList, enabled);
        myTreeWidget list;
        buildList(&list, layout);
        // Clearing sourceFrameSize makes the row named Audio audio-only. Member g1 gets arguments
        // of its own and a 320x240 frame size, so it reads as a video job in its own right.
        if (QTreeWidgetItem *audio = findRow(&list, "Audio"))
            setJobProperty(audio, &JobProperties::sourceFrameSize, QString());
        if (QTreeWidgetItem *member = findRow(&list, "g1"))
        {
            JobRow(member).setArguments(JobArguments(jobArgumentsFor("/media/g1.mp4", "/out/g1.mp4")));
            setJobProperty(member, &JobProperties::sourceFrameSize, "320x240");
        }
        if (!current.isEmpty())
            list.setCurrentItem(findRow(&list, current), 0, QItemSelectionModel::NoUpdate);
        selectByNames(&list, selection);
        QCOMPARE(enabledControls(jobControlStates(&list)), enabled);
    }

    void contextMenuEntries_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("hasCurrent");
        QTest::addColumn<bool>("onRow");
        QTest::addColumn<bool>("convertEnabled");
        // Outside a row only shown and add are on. With no current row nothing is on. With
        // convertEnabled false only shown and info stay on.
        QTest::addColumn<QString>("expected"); // shown, add, del, clean, select all, info
        QTest::newRow("on a row") << 2 << true << true << true << "111111";
        QTest::newRow("below the rows") << 2 << true << false << true << "110000";
        QTest::newRow("no current row") << 2 << false << true << true << "000000";
        QTest::newRow("empty list") << 0 << false << false << true << "110000";
        QTest::newRow("nothing checked or converting") << 2 << true << true << false << "100001";
    }
    void contextMenuEntries()
    {
        QFETCH(int, rows);
        QFETCH(bool, hasCurrent);
        QFETCH(bool, onRow);
        QFETCH(bool, convertEnabled);
        QFETCH(QString, expected);
        myTreeWidget list;
        // visualItemRect needs a laid-out, exposed view, hence the resize, show and wait. Point
        // (10, 280) in the 400x300 view is the spot used for "below the rows".
        list.resize(400, 300);
        addJobs(&list, rows);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        list.setCurrentItem(hasCurrent ? list.topLevelItem(0) : nullptr);
        const QPoint position = onRow ? list.visualItemRect(list.topLevelItem(0)).center() : QPoint(10, 280);
        const ContextMenuStates states = contextMenuStates(&list, position, convertEnabled);
        QString actual;
        for (bool on : {states.shown, states.addFiles, states.remove, states.clean, states.selectAll, states.fileInfo})
            actual += on ? '1' : '0';
        QCOMPARE(actual, expected);
    }

    void renameOutputFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<OutputNameCheck>("verdict");
        QTest::addColumn<QString>("outputPath");
        // A name without an extension, or one ending in a dot, gets ".mp4" from the profile. An
        // extension typed in capitals is kept as typed. Every refused name leaves the path at
        // "/out/clip0.mp4". "clip1.mp4" is refused because it is job 1's output.
        QTest::newRow("new name") << "holiday.mp4" << OutputNameCheck::Accepted << "/out/holiday.mp4";
        QTest::newRow("name with blanks") << "my clip.mp4" << OutputNameCheck::Accepted << "/out/my clip.mp4";
        QTest::newRow("backslash is a plain character") << "a\\b.mp4" << OutputNameCheck::Accepted << "/out/a\\b.mp4";
        QTest::newRow("without extension keeps the profile's") << "precious" << OutputNameCheck::Accepted
                                                               << "/out/precious.mp4";
        QTest::newRow("ending in a dot") << "precious." << OutputNameCheck::Accepted << "/out/precious.mp4";
        QTest::newRow("extension in capitals") << "Holiday.MP4" << OutputNameCheck::Accepted << "/out/Holiday.MP4";
        QTest::newRow("empty") << "" << OutputNameCheck::Empty << "/out/clip0.mp4";
        QTest::newRow("blanks only") << "   " << OutputNameCheck::Empty << "/out/clip0.mp4";
        QTest::newRow("slash") << "../etc/x.mp4" << OutputNameCheck::HasSeparator << "/out/clip0.mp4";
        QTest::newRow("dot") << "." << OutputNameCheck::DotName << "/out/clip0.mp4";
        QTest::newRow("dot dot") << ".." << OutputNameCheck::DotName << "/out/clip0.mp4";
        QTest::newRow("another job's output") << "clip1.mp4" << OutputNameCheck::UsedByAnotherJob << "/out/clip0.mp4";
    }
    void renameOutputFile()
    {
        QFETCH(QString, typed);
        QFETCH(OutputNameCheck, verdict);
        QFETCH(QString, outputPath);
        myTreeWidget list;
        const QList<QTreeWidgetItem *> jobs = addJobs(&list, 2);
        // The connection stands in for the view: a cell edit emits itemChanged, and
        // commitOutputName then applies or refuses the text. Changes in other columns are ignored.
        QObject::connect(&list, &QTreeWidget::itemChanged, &list, [&list](QTreeWidgetItem *item, int column) {
            if (column == JobColumn::OutputFile)
                commitOutputName(&list, item);
        });
        // checkOutputName only judges the name; the commit happens through setText below.
        QCOMPARE(checkOutputName(&list, jobs[0], typed), verdict);
        jobs[0]->setText(JobColumn::OutputFile, typed); // as the cell editor commits it
        QCOMPARE(JobRow::of(jobs[0]).outputPath(), outputPath);
        // The cell shows only the file-name part of the path, e.g. "/out/my clip.mp4" gives "my
        // clip.mp4". After a refusal it shows the previous name again.
        QCOMPARE(jobs[0]->text(JobColumn::OutputFile), outputPath.mid(outputPath.lastIndexOf('/') + 1));
        QCOMPARE(JobRow::of(jobs[1]).outputPath(), QString("/out/clip1.mp4"));
        const QStringList arguments = JobRow::of(jobs[0]).arguments().toStringList();
        // Every argument but the last, the output path, must match those built for the same input,
        // so a rename replaces only the final argument.
        QCOMPARE(arguments.mid(0, arguments.size() - 1), jobArgumentsFor("/media/clip0.mp4", "").mid(0, arguments.size() - 1));
    }

    // A refused name says why, in the user's language; the output stays in its folder.
    void refusedNameSaysWhy_data()
    {
        // The emptied row expects no message in either language: an emptied name is restored
        // without any text.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("german");
        QTest::newRow("folder and name") << "a/b"
                                         << "The name \"a/b\" holds a \"/\": a converted file is written into the "
                                            "output folder and cannot lead out of it. The previous name is kept."
                                         << "Der Name \"a/b\" enthält ein \"/\": Eine konvertierte Datei wird in den "
                                            "Ausgabeordner geschrieben und kann nicht aus ihm herausführen. Der "
                                            "bisherige Name bleibt erhalten.";
        QTest::newRow("out of the folder") << "../escaped.mp4"
                                           << "The name \"../escaped.mp4\" holds a \"/\": a converted file is written "
                                              "into the output folder and cannot lead out of it. The previous name is "
                                              "kept."
                                           << "Der Name \"../escaped.mp4\" enthält ein \"/\": Eine konvertierte Datei "
                                              "wird in den Ausgabeordner geschrieben und kann nicht aus ihm "
                                              "herausführen. Der bisherige Name bleibt erhalten.";
        QTest::newRow("the folder above") << ".."
                                          << "\"..\" is not a file name. The previous name is kept."
                                          << "\"..\" ist kein Dateiname. Der bisherige Name bleibt erhalten.";
        QTest::newRow("another job's output")
            << "clip1.mp4" << "Another job already writes to \"clip1.mp4\". The previous name is kept."
            << "Ein anderer Auftrag schreibt bereits nach \"clip1.mp4\". Der bisherige Name bleibt erhalten.";
        QTest::newRow("emptied: the name comes back unsaid") << "" << "" << "";
    }
    void refusedNameSaysWhy()
    {
        QFETCH(QString, typed);
        myTreeWidget list;
        const QList<QTreeWidgetItem *> jobs = addJobs(&list, 2);
        jobs[0]->setText(JobColumn::OutputFile, typed);
        const OutputNameCheck verdict = commitOutputName(&list, jobs[0]);
        // Every row here is refused or emptied, so the output path stays at job 0's original.
        QCOMPARE(JobRow::of(jobs[0]).outputPath(), QString("/out/clip0.mp4"));
        // QTEST compares against the named column of the current data row.
        QTEST(outputNameRefusal(verdict, typed), "english");

        QTranslator german;
        // APP_DIR must point at a folder holding language/lang_DE.qm, or loading fails. The same
        // verdict and typed name then yield German text, so the text is translated at call time.
        // Removing the translator keeps later cases in English.
        QVERIFY(german.load(qEnvironmentVariable("APP_DIR") + "/language/lang_DE.qm"));
        QCoreApplication::installTranslator(&german);
        QTEST(outputNameRefusal(verdict, typed), "german");
        QCoreApplication::removeTranslator(&german);
    }

    // The input is /media/clip.mp4 and the output /media/clip.mkv. Typing "clip.mp4" would make
    // the output the input file, so the commit returns IsInputFile and the cell reverts to
    // "clip.mkv".
    void renameRefusesWritingOverTheInput()
    {
        myTreeWidget list;
        QTreeWidgetItem *job = addJob(&list);
        JobRow(job).setArguments(JobArguments(jobArgumentsFor("/media/clip.mp4", "/media/clip.mkv")));
        job->setText(JobColumn::OutputFile, "clip.mp4");
        QCOMPARE(commitOutputName(&list, job), OutputNameCheck::IsInputFile);
        QCOMPARE(JobRow::of(job).outputPath(), QString("/media/clip.mkv"));
        QCOMPARE(job->text(JobColumn::OutputFile), QString("clip.mkv"));
    }

    // With empty arguments the commit still reports Accepted, but it leaves the arguments empty
    // and the cell text as typed, since there is no output path to rewrite.
    void jobWithoutArgumentsIsNotRenamed()
    {
        myTreeWidget list;
        QTreeWidgetItem *job = addJob(&list);
        JobRow(job).setArguments(JobArguments());
        job->setText(JobColumn::OutputFile, "named-before-its-arguments.mp4");
        QCOMPARE(commitOutputName(&list, job), OutputNameCheck::Accepted);
        QVERIFY(JobRow::of(job).arguments().isEmpty());
        QCOMPARE(job->text(JobColumn::OutputFile), QString("named-before-its-arguments.mp4"));
    }

    void outputMovesToChosenFolder_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain folder") << "/home/me/videos";
        QTest::newRow("folder with trailing slash") << "/home/me/videos/";
    }
    // Both spellings of the folder must give the same path, so a trailing slash yields no doubled
    // separator. The file name clip.mp4 comes from addJob's default job.
    void outputMovesToChosenFolder()
    {
        QFETCH(QString, folder);
        myTreeWidget list;
        QTreeWidgetItem *job = addJob(&list);
        moveOutputToFolder(job, folder);
        QCOMPARE(JobRow::of(job).outputPath(), QString("/home/me/videos/clip.mp4"));
    }

    // Of the 17 entries, index 0 is the suffix and index 1 the frame size. Index 5 is expected
    // empty once sourceBitrate is cleared. Index 16 is the output audio bitrate; all other values
    // come from addJob's default properties.
    void propertyListRunsFromSuffixToOutputAudioBitrate()
    {
        myTreeWidget list;
        QTreeWidgetItem *job = addJob(&list);
        setJobProperty(job, &JobProperties::sourceBitrate, QString());
        const QStringList properties = jobPropertyList(job);
        QCOMPARE(properties.size(), 17);
        QCOMPARE(properties[0], QString("mp4"));
        QCOMPARE(properties[1], QString("320x240"));
        QCOMPARE(properties[5], QString());
        QCOMPARE(properties[16], QString("128"));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot, feeding
// each one its _data rows. The moc include supplies the meta code for a Q_OBJECT class declared in
// this .cpp.
QTEST_MAIN(ListEditingTest)
#include "test_jobs_joblistediting.moc"
