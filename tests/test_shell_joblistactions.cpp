// The job list's actions on their own widgets: what they tell the areas
// around the list when jobs go and when the selection changes.
#include "listfixture.h"
#include "shell/joblistactions.h"
#include "shell/selectionfollowing.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// Fixture: a main window holding a job list with three jobs, a profile chooser in the middle row,
// and every button and action that JobListActions is given. It checks the signals that
// JobListActions emits and that the shared selection is never left held.
class JobListActionsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        window = std::make_unique<QMainWindow>();
        list = new myTreeWidget(window.get());
        // Extended selection lets several rows be selected at once, which the remove tests and the
        // two-job selection test need.
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        jobs = addJobs(list, 3);
        // The selected job's profile chooser sits in the middle row.
        chooser = new QComboBox;
        // The chooser goes into row 1's Profile column. Removing that row, or clearing the list,
        // is what must report the chooser gone.
        list->setItemWidget(jobs[1], JobColumn::Profile, chooser);
        // Reset so that no pointer left from the previous row's window, which has been deleted, is
        // carried into this row.
        widgets = {};
        widgets.jobList = list;
        widgets.outputFolder = new QLineEdit(window.get());
        widgets.convert = new QWidget(window.get());
        // Parented to the window, so window.reset() deletes these along with the rest.
        for (QPushButton **button : {&widgets.merge, &widgets.rename, &widgets.remove, &widgets.clear,
                                     &widgets.properties, &widgets.openOutputFolder, &widgets.chooseOutputFolder})
            *button = new QPushButton(QStringLiteral("Button"), window.get());
        for (QAction **entry : {&widgets.contextMenu.addFiles, &widgets.contextMenu.remove,
                                &widgets.contextMenu.clean, &widgets.contextMenu.selectAll,
                                &widgets.contextMenu.fileInfo, &widgets.menuEntries.properties,
                                &widgets.menuEntries.merge, &widgets.menuEntries.remove, &widgets.menuEntries.clearAll})
            *entry = new QAction(window.get());
        outputFolder = widgets.outputFolder;
        // The chooser lambda reads the member on each call, so JobListActions always gets the
        // chooser currently set.
        actions = std::make_unique<JobListActions>(
            window.get(), widgets, selection, [this]() -> const QWidget * { return chooser; }, [] { return false; });
    }
    void cleanup()
    {
        // The actions are destroyed first, while the window and the widgets they were given still
        // exist.
        actions.reset();
        window.reset();
    }

    // The chooser goes with its row only: one told gone while its row stays
    // would leave the profile row without the job's chooser, and one not told
    // gone would be used after its row deleted it.
    void removingTellsWhatWent_data()
    {
        QTest::addColumn<QList<int>>("removedRows");
        QTest::addColumn<bool>("chooserGone");
        QTest::addColumn<bool>("listEmpty");
        QTest::newRow("the chooser's row") << QList<int>{1} << true << false;
        QTest::newRow("another row") << QList<int>{0} << false << false;
        QTest::newRow("every row") << QList<int>{0, 1, 2} << true << true;
    }
    void removingTellsWhatWent()
    {
        QFETCH(QList<int>, removedRows);
        QFETCH(bool, chooserGone);
        QFETCH(bool, listEmpty);
        // Selecting the rows is what decides what the remove button takes away.
        for (int row : removedRows)
            jobs[row]->setSelected(true);
        QSignalSpy aboutToRemove(actions.get(), &JobListActions::aboutToRemove);
        QSignalSpy gone(actions.get(), &JobListActions::jobChooserGone);
        QSignalSpy removed(actions.get(), &JobListActions::removed);

        widgets.remove->click();

        QCOMPARE(list->topLevelItemCount(), 3 - removedRows.size());
        QCOMPARE(aboutToRemove.count(), 1);
        QCOMPARE(gone.count(), chooserGone ? 1 : 0);
        QCOMPARE(removed.count(), 1);
        // The removed signal's bool tells whether the list is now empty: with rows {0, 1, 2}
        // removed it is true and the count is 0; with {0} it is false and the count is 2.
        QCOMPARE(removed.first().first().toBool(), listEmpty);
        QVERIFY(!selection.isHeld());
    }

    void clearingLetsTheChooserGo()
    {
        QSignalSpy gone(actions.get(), &JobListActions::jobChooserGone);
        QSignalSpy cleared(actions.get(), &JobListActions::cleared);

        widgets.clear->click();

        QCOMPARE(list->topLevelItemCount(), 0);
        // Clearing always takes row 1, so jobChooserGone is emitted exactly once.
        QCOMPARE(gone.count(), 1);
        QCOMPARE(cleared.count(), 1);
        QVERIFY(!selection.isHeld());
    }

    // Only one selected job shows its profile, parameters and output folder.
    void selectionIsFollowed_data()
    {
        QTest::addColumn<QList<int>>("selectedRows");
        QTest::addColumn<bool>("jobShown");
        QTest::newRow("one job") << QList<int>{2} << true;
        QTest::newRow("two jobs") << QList<int>{0, 2} << false;
    }
    void selectionIsFollowed()
    {
        QFETCH(QList<int>, selectedRows);
        QFETCH(bool, jobShown);
        for (int row : selectedRows)
            jobs[row]->setSelected(true);
        // NoUpdate makes jobs[2] the current item without changing the selection set by the loop
        // above.
        list->setCurrentItem(jobs[2], JobColumn::Check, QItemSelectionModel::NoUpdate);
        QSignalSpy changing(actions.get(), &JobListActions::selectionChanging);
        QSignalSpy showing(actions.get(), &JobListActions::selectedJobShowing);

        actions->followSelection();

        QCOMPARE(changing.count(), 1);
        // selectionChanging carries the current item, not the selection: in both rows it is
        // jobs[2].
        QCOMPARE(changing.first().first().value<QTreeWidgetItem *>(), jobs[2]);
        QCOMPARE(showing.count(), jobShown ? 1 : 0);
        // The output folder field shows the job's folder only when exactly one job is selected;
        // otherwise it is left empty.
        QCOMPARE(outputFolder->text(), jobShown ? QStringLiteral("/out") : QString());
        QVERIFY(!selection.isHeld());
    }

private:
    std::unique_ptr<QMainWindow> window;
    JobListActionsWidgets widgets;
    myTreeWidget *list = nullptr;
    QList<QTreeWidgetItem *> jobs;
    QComboBox *chooser = nullptr;
    QLineEdit *outputFolder = nullptr;
    // Given to JobListActions in init(), and checked after each action to confirm it has been
    // released.
    SelectionFollowing selection;
    std::unique_ptr<JobListActions> actions;
};

QTEST_MAIN(JobListActionsTest)
#include "test_shell_joblistactions.moc"
