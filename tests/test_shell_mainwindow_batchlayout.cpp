// The main window around a batch: the idle poll's faces of the list, the
// converting layout and what it locks, the progress labels, and the shutdown
// countdown after a batch.
#include "batchfixture.h"
#include "listfixture.h"
#include "settings/settings.h"
#include "testmedia.h"
#include "windowfixture.h"
#include "deadline.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>
#include <memory>

namespace {

// Everything that probes, removes, clears, merges or edits jobs.
const char *const jobEditingActions[] = {"openFilesAction", "openFolderAction", "trimAction", "effectAction",
                                         "cropAction", "mergeAction", "removeAction", "clearAllAction",
                                         "addFilesContextAction", "deleteContextAction", "cleanContextAction"};
const char *const jobEditingButtons[] = {"AddFile", "mergeFile", "pushButtonClear", "pushButtonRemove",
                                         "pushButtonRename", "browsePushButton", "SettingButton", "editVideo",
                                         "editVideo_Trim", "editVideo_Effect", "comboBoxProfile"};

} // namespace

class BatchLayoutTest : public QObject, WindowFixture {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> outputs;
    QTreeWidget *list = nullptr;

    QWidget *widget(const char *name) const { return window->findChild<QWidget *>(name); }
    QAction *action(const char *name) const { return window->findChild<QAction *>(name); }

    // The idle poll, running once a job is listed, enables Convert while jobs are checked.
    void waitUntilConvertible() { QTRY_VERIFY_WITH_TIMEOUT(widget("ConvertePushButton")->isEnabled(), deadlineMs); }

    void startRealTimeJob()
    {
        QTreeWidgetItem *job = appendProbedJob(list, mediaPath("h264_aac.mp4"), outputs->path());
        JobRow(job).setArguments(JobArguments(QStringList{"-re"} + JobRow::of(job).arguments().toStringList()));
        waitUntilConvertible();
        qobject_cast<QPushButton *>(widget("ConvertePushButton"))->click();
        QVERIFY(window->isConverting());
    }

private slots:
    void init()
    {
        openWindow();
        outputs = std::make_unique<QTemporaryDir>();
        list = jobList();
    }
    void cleanup()
    {
        closeWindow();
        outputs.reset();
    }

    void idlePollFollowsTheList_data()
    {
        QTest::addColumn<QList<bool>>("checks");
        QTest::addColumn<int>("boxState");
        QTest::addColumn<bool>("convertEnabled");
        QTest::addColumn<bool>("welcomeShown");
        QTest::newRow("empty list") << QList<bool>{} << int(Qt::Checked) << false << true;
        QTest::newRow("one of three checked") << QList<bool>{false, true, false} << int(Qt::PartiallyChecked) << true
                                              << false;
        QTest::newRow("all checked") << QList<bool>{true, true} << int(Qt::Checked) << true << false;
        QTest::newRow("none checked") << QList<bool>{false, false} << int(Qt::Unchecked) << false << false;
    }

    void idlePollFollowsTheList()
    {
        QFETCH(QList<bool>, checks);
        QFETCH(int, boxState);
        QFETCH(bool, convertEnabled);
        QFETCH(bool, welcomeShown);
        for (bool checked : checks) {
            JobFixture fixture;
            fixture.checked = checked;
            addJob(list, fixture);
        }
        if (checks.isEmpty()) { // emptied by its Clear button after a job was listed
            list->setCurrentItem(addJob(list, JobFixture()));
            QTRY_VERIFY_WITH_TIMEOUT(widget("pushButtonClear")->isEnabled(), deadlineMs);
            qobject_cast<QPushButton *>(widget("pushButtonClear"))->click();
        }
        auto *outputCodec = window->findChild<QLabel *>("lab_VideoCodec");
        outputCodec->setText("MPEG-4");

        // Once the idle poll has come round, both show what it found.
        QTRY_COMPARE_WITH_TIMEOUT(int(window->findChild<QCheckBox *>("checkAll")->checkState()), boxState, deadlineMs);
        QTRY_COMPARE_WITH_TIMEOUT(!widget("frameBackPic")->isHidden(), welcomeShown, deadlineMs);
        QCOMPARE(widget("ConvertePushButton")->isEnabled(), convertEnabled);
        QCOMPARE(widget("frameBackPic")->isEnabled(), !welcomeShown);
        for (const char *hint : {"label_26", "label_27", "label_28"})
            QCOMPARE(!widget(hint)->isHidden(), welcomeShown);
        if (!convertEnabled) {
            QVERIFY(!widget("SettingButton")->isEnabled());
            QVERIFY(!widget("editVideo")->isEnabled());
        }
        QCOMPARE(outputCodec->text().isEmpty(), !checks.isEmpty() && !convertEnabled);
    }

    void batchLocksTheJobsAndStopGivesThemBack()
    {
        action("removeAction")->setEnabled(true);
        widget("pushButtonRemove")->setEnabled(true);
        action("mergeAction")->setEnabled(false);
        startRealTimeJob();

        QVERIFY(widget("ConvertePushButton")->isHidden());
        QVERIFY(!widget("PauseContinue")->isHidden());
        QVERIFY(!widget("PauseContinue")->isEnabled());
        QVERIFY(widget("PausePushButton")->isEnabled());
        QVERIFY(widget("StopConvertePushButton")->isEnabled());
        for (const char *label : {"labelShowStateA", "labelShowStateB", "labelShowStateC", "labelShowStateD",
                                  "labelShowStateE", "labelShowStateF"})
            QVERIFY2(!widget(label)->isHidden(), label);
        for (const char *name : jobEditingActions)
            QVERIFY2(!action(name)->isEnabled(), name);
        for (const char *name : jobEditingButtons)
            QVERIFY2(!widget(name)->isEnabled(), name);
        QVERIFY(!window->acceptDrops());
        QVERIFY(!list->acceptDrops());
        QVERIFY(action("exitAction")->isEnabled());

        // The labels move while the job runs.
        QTRY_VERIFY_WITH_TIMEOUT(window->findChild<QLabel *>("labelShowStateB")->text().endsWith('%'), deadlineMs);
        QVERIFY(window->findChild<QLabel *>("labelShowStateD")->text().startsWith("00:00:0"));

        window->stopConversion();
        QVERIFY(!widget("ConvertePushButton")->isHidden());
        QVERIFY(widget("PauseContinue")->isHidden());
        QVERIFY(widget("labelShowStateB")->isHidden());
        QVERIFY(action("removeAction")->isEnabled());
        QVERIFY(widget("pushButtonRemove")->isEnabled());
        QVERIFY(!action("mergeAction")->isEnabled());
        QVERIFY(action("openFilesAction")->isEnabled());
        QVERIFY(widget("AddFile")->isEnabled());
        QVERIFY(window->acceptDrops());
        QVERIFY(list->acceptDrops());
        // The idle poll runs again and brings Convert back for the checked job.
        QTRY_VERIFY_WITH_TIMEOUT(widget("ConvertePushButton")->isEnabled(), deadlineMs);
    }

    // The job's output name is what its running encoder writes: no rename
    // editor stays open or opens while the batch runs.
    void outputNameIsNotEditedDuringABatch()
    {
        QTreeWidgetItem *waiting = appendProbedJob(list, mediaPath("audio.wav"), outputs->path(), false);
        emit list->itemDoubleClicked(waiting, JobColumn::OutputFile);
        QVERIFY(list->isPersistentEditorOpen(waiting, JobColumn::OutputFile));
        startRealTimeJob();

        QVERIFY(!list->isPersistentEditorOpen(waiting, JobColumn::OutputFile));
        QTreeWidgetItem *running = list->topLevelItem(1);
        emit list->itemDoubleClicked(running, JobColumn::OutputFile);
        QVERIFY(!list->isPersistentEditorOpen(running, JobColumn::OutputFile));
        window->stopConversion();
    }

    // A job that starts keeps the height of its row, and the progress line's
    // texts and its bar lie side by side, the bar at the line's right end.
    void convertingKeepsRowHeightsAndTheProgressLineApart()
    {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTreeWidgetItem *waiting = appendProbedJob(list, mediaPath("audio.wav"), outputs->path(), false);
        const int rowHeight = list->visualItemRect(waiting).height();
        startRealTimeJob();
        QTreeWidgetItem *running = list->topLevelItem(1);
        QTRY_VERIFY_WITH_TIMEOUT(list->itemWidget(running, JobColumn::Status), deadlineMs);
        QCOMPARE(list->visualItemRect(running).height(), rowHeight);
        QCOMPARE(list->visualItemRect(waiting).height(), rowHeight);

        const QRect lastText = widget("labelShowStateF")->geometry();
        const QRect bar = widget("progressAll")->geometry();
        QVERIFY2(lastText.right() < bar.left(), qPrintable(QString("text to %1, bar from %2").arg(lastText.right()).arg(bar.left())));
        QCOMPARE(bar.right(), widget("widgetProgress")->width() - 1);
        window->stopConversion();
    }

    void countdownAfterABatchRunsTheShutdownAction_data()
    {
        QTest::addColumn<QString>("afterBatch");
        QTest::addColumn<int>("shutdowns");
        QTest::newRow("shut down") << "1" << 1;
        QTest::newRow("do nothing") << "0" << 0;
        QTest::newRow("out of range, 1 in its low 32 bits") << "4294967297" << 0;
    }

    void countdownAfterABatchRunsTheShutdownAction()
    {
        QFETCH(QString, afterBatch);
        QFETCH(int, shutdowns);
        SettingsFile().setValue(SettingsKey::AfterBatch, afterBatch);
        int calls = 0;
        window->setShutdownAction([&calls] { ++calls; });
        window->setShutdownCountdownStep(1);
        appendProbedJob(list, mediaPath("audio.wav"), outputs->path());
        waitUntilConvertible();
        qobject_cast<QPushButton *>(widget("ConvertePushButton"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(!window->isConverting(), 30000);
        QTRY_COMPARE_WITH_TIMEOUT(calls, shutdowns, deadlineMs);
        // Nothing is left to come: no countdown is armed for later.
        QTRY_VERIFY_WITH_TIMEOUT(!window->isShutdownArmed(), deadlineMs);
        QCOMPARE(calls, shutdowns);
    }
};

QTEST_MAIN(BatchLayoutTest)
#include "test_shell_mainwindow_batchlayout.moc"
