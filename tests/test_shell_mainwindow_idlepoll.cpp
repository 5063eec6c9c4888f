// The idle polls of the main window: the count of checked jobs and the job
// controls' states they read are never stale, and a poll that finds nothing
// changed repaints nothing.
#include "jobs/batchlist.h"
#include "jobs/checkedjobtally.h"
#include "jobs/joblistediting.h"
#include "jobs/selectedjobcontrols.h"
#include "deadline.h"
#include "listfixture.h"
#include "shell/mainwindow.h"
#include "testmedia.h"

#include <QCheckBox>
#include <QHash>
#include <QLabel>
#include <QTest>
#include <functional>

namespace {
// Several rounds of the idle polls, which come every 100 and 200 ms.
constexpr int pollRoundsMs = 1000;

// Counts the paint events of the widgets it watches and remembers where in
// its window each was last painted.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(const QList<QWidget *> &widgets)
        : widgets(widgets)
    {
        for (QWidget *widget : widgets)
            widget->installEventFilter(this);
    }
    int paints = 0;

    // No shown widget still owes the paint of a move or a resize, its own or an ancestor's.
    bool paintedWhereTheyStand() const
    {
        for (const QWidget *widget : widgets) {
            if (widget->isVisible() && lastPainted.value(widget) != placeInWindow(widget))
                return false;
        }
        return true;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            const auto *widget = static_cast<const QWidget *>(watched);
            lastPainted.insert(widget, placeInWindow(widget));
        }
        return false;
    }

private:
    static QRect placeInWindow(const QWidget *widget)
    {
        return QRect(widget->mapTo(widget->window(), QPoint()), widget->size());
    }

    const QList<QWidget *> widgets;
    QHash<const QWidget *, QRect> lastPainted;
};

// The states as one text, "1" for each control enabled, in the struct's order.
QString statesText(const JobControlStates &states)
{
    QString text;
    for (const bool on : {states.properties, states.edit, states.rename, states.remove, states.clear, states.play,
                          states.merge, states.settings})
        text += on ? '1' : '0';
    return text;
}
}

class IdlePollTest : public QObject {
    Q_OBJECT
private slots:
    void tallyFollowsEveryChangeOfTheList()
    {
        myTreeWidget list;
        const CheckedJobTally tally(&list);
        QTreeWidgetItem *group = nullptr;
        const QList<QPair<const char *, std::function<void()>>> steps = {
            {"empty list", [] {}},
            {"three jobs added", [&] { addJobs(&list, 3); }},
            {"one unchecked", [&] { list.topLevelItem(1)->setCheckState(JobColumn::Check, Qt::Unchecked); }},
            {"all unchecked", [&] { setAllJobsChecked(&list, false); }},
            {"all checked", [&] { setAllJobsChecked(&list, true); }},
            {"a row removed", [&] { delete list.takeTopLevelItem(0); }},
            {"a group member added unchecked", [&] {
                 group = list.topLevelItem(0);
                 auto *member = new QTreeWidgetItem;
                 member->setCheckState(JobColumn::Check, Qt::Unchecked);
                 group->addChild(member);
             }},
            {"a checked row inserted first", [&] {
                 auto *row = new QTreeWidgetItem;
                 row->setCheckState(JobColumn::Check, Qt::Checked);
                 list.insertTopLevelItem(0, row);
             }},
            {"rows sorted", [&] { list.sortItems(1, Qt::DescendingOrder); }},
            {"list cleared", [&] { list.clear(); }},
        };
        for (const auto &[name, step] : steps) {
            step();
            QVERIFY2(tally.checkedJobs() == checkedJobCount(&list), name);
        }
    }

    void selectedControlsFollowEveryChangeOfTheList()
    {
        myTreeWidget list;
        const SelectedJobControls controls(&list);
        QList<QTreeWidgetItem *> jobs;
        const QList<QPair<const char *, std::function<void()>>> steps = {
            {"empty list", [] {}},
            {"three jobs added", [&] { jobs = addJobs(&list, 3); }},
            {"one made current", [&] { list.setCurrentItem(jobs.at(1), 0, QItemSelectionModel::NoUpdate); }},
            {"it selected", [&] { jobs.at(1)->setSelected(true); }},
            {"its video gone", [&] { setJobProperty(jobs.at(1), &JobProperties::sourceFrameSize, QString()); }},
            {"another made current", [&] { list.setCurrentItem(jobs.at(0), 0, QItemSelectionModel::NoUpdate); }},
            {"a second selected", [&] { jobs.at(2)->setSelected(true); }},
            {"the selection cleared", [&] { list.clearSelection(); }},
            {"a member added to the current row", [&] { jobs.at(1)->addChild(new QTreeWidgetItem); }},
            {"the current row removed", [&] { delete list.takeTopLevelItem(1); }},
            {"list cleared", [&] { list.clear(); }},
        };
        for (const auto &[name, step] : steps) {
            step();
            QVERIFY2(statesText(controls.states()) == statesText(jobControlStates(&list)), name);
        }
    }

    // A selected job that is ticked again (after a batch left it unchecked)
    // can be set again without selecting another row first.
    void advanceComesBackWhenTheSelectedJobIsTickedAgain()
    {
        ScratchProgramFolder programFolder;
        MainWindow window;
        auto *list = window.findChild<QTreeWidget *>("treeWidget");
        QTreeWidgetItem *job = addJobs(list, 1).first();
        list->setCurrentItem(job);
        job->setSelected(true);
        QWidget *advance = window.findChild<QWidget *>("SettingButton");
        job->setCheckState(JobColumn::Check, Qt::Unchecked);
        QTRY_VERIFY_WITH_TIMEOUT(!advance->isEnabled(), deadlineMs);
        job->setCheckState(JobColumn::Check, Qt::Checked);
        QTRY_VERIFY_WITH_TIMEOUT(advance->isEnabled(), deadlineMs);
    }

    // The check-all box, the conversion controls and the info labels keep
    // their look from one poll to the next while the list stays as it is.
    void pollsRepaintNothingWhileNothingChanges()
    {
        ScratchProgramFolder programFolder;
        MainWindow window;
        auto *list = window.findChild<QTreeWidget *>("treeWidget");
        const QList<QTreeWidgetItem *> jobs = addJobs(list, 2);
        jobs.last()->setCheckState(JobColumn::Check, Qt::Unchecked);
        list->setCurrentItem(jobs.first());
        QList<QWidget *> watched = {window.findChild<QWidget *>("checkAll"),
                                    window.findChild<QWidget *>("ConvertePushButton")};
        for (const char *label : {"lab_AudioCodec", "lab_FrameRate", "lab_OutputFormat", "lab_VideoCodec",
                                  "lab_VideoSize", "lab_VodecBitrate"})
            watched << window.findChild<QLabel *>(label);
        PaintWatch watch(watched);
        list->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE_WITH_TIMEOUT(window.findChild<QCheckBox *>("checkAll")->checkState(), Qt::PartiallyChecked,
                                  deadlineMs);
        // Both polls have come round once Convert is enabled, and their changes are laid out.
        QTRY_VERIFY_WITH_TIMEOUT(window.findChild<QWidget *>("ConvertePushButton")->isEnabled(), deadlineMs);
        QCoreApplication::processEvents();
        // The first poll hides the welcome picture and the list grows into its
        // place; on a busy machine the window may be painted before that, and
        // still owes the list's header, with the check-all box, its paint there.
        QTRY_VERIFY_WITH_TIMEOUT(watch.paintedWhereTheyStand(), deadlineMs);

        watch.paints = 0;
        QTest::qWait(pollRoundsMs); // both polls come round several times
        QCOMPARE(watch.paints, 0);

        jobs.last()->setCheckState(JobColumn::Check, Qt::Checked);
        QTRY_COMPARE_WITH_TIMEOUT(window.findChild<QCheckBox *>("checkAll")->checkState(), Qt::Checked, deadlineMs);
        QTRY_VERIFY_WITH_TIMEOUT(watch.paints > 0, deadlineMs);
    }
};

QTEST_MAIN(IdlePollTest)
#include "test_shell_mainwindow_idlepoll.moc"
