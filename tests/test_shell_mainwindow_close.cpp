// Closing the main window: the exit confirmation while jobs are listed, the
// emptied working folder, and a close during a real conversion, which stops the
// encoder before anything is removed.
#include "jobs/batchscheduler.h"
#include "jobcore/fileprober.h"
#include "jobcore/argumentsbuilder.h"
#include "jobs/jobitem.h"
#include "jobs/jobrow.h"
#include "listfixture.h"
#include "modaldialogs.h"
#include "processstate.h"
#include "slowconversion.h"
#include "shell/exitdialog.h"
#include "settings/settings.h"
#include "shell/mainwindow.h"
#include "testmedia.h"
#include "deadline.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <csignal>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTest>
#include <memory>

class LanguageCloseTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScratchProgramFolder> programFolder;
    std::unique_ptr<MainWindow> window;
    QTemporaryDir media;
    QString longClip;

    QTreeWidget *jobList() const { return window->findChild<QTreeWidget *>("treeWidget"); }
    QString leftOver() const { return programFolder->filePath("tmp/avsifile7.ad"); }

    // Watches for the exit dialog and answers it with the named button.
    std::shared_ptr<bool> watchExitDialog(const QString &button)
    {
        auto asked = std::make_shared<bool>(false);
        answerNextModal<exitDialog>(
            [asked, button](exitDialog &dialog) {
                *asked = true;
                dialog.findChild<QAbstractButton *>(button)->click();
            },
            window.get());
        return asked;
    }

    void answerStopQuestion(QMessageBox::StandardButton answer, QString *question)
    {
        answerNextModal<QMessageBox>([answer, question](QMessageBox &box) {
            *question = box.text();
            box.button(answer)->click();
        });
    }

private slots:
    void initTestCase()
    {
        longClip = makeLongClip(media.path());
        QVERIFY(QFileInfo(longClip).size() > 0);
    }

    void init()
    {
        programFolder = std::make_unique<ScratchProgramFolder>();
        QDir().mkpath(programFolder->filePath("tmp"));
        QFile file(leftOver());
        QVERIFY(file.open(QIODevice::WriteOnly));
        window = std::make_unique<MainWindow>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        window.reset();
        programFolder.reset();
    }

    void closeButtonAsksOnlyWhileJobsAreListed_data()
    {
        QTest::addColumn<int>("jobs");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("closed");
        QTest::newRow("no jobs") << 0 << "OKpushButton" << false << true;
        QTest::newRow("one job, OK") << 1 << "OKpushButton" << true << true;
        QTest::newRow("one job, Cancel") << 1 << "CancelpushButton" << true << false;
        QTest::newRow("two jobs, close button") << 2 << "closeButton" << true << false;
    }

    void closeButtonAsksOnlyWhileJobsAreListed()
    {
        QFETCH(int, jobs);
        QFETCH(QString, answer);
        addJobs(jobList(), jobs);
        const std::shared_ptr<bool> asked = watchExitDialog(answer);
        window->findChild<QToolButton *>("closeAll")->click();

        QTEST(*asked, "asked");
        QFETCH(bool, closed);
        QCOMPARE(window->isVisible(), !closed);
        QCOMPARE(QFile::exists(leftOver()), !closed);
        QCOMPARE(jobList()->topLevelItemCount(), jobs);
    }

    // A close the window system asks for does not ask, whatever is listed.
    void systemCloseDoesNotAsk()
    {
        addJobs(jobList(), 1);
        const std::shared_ptr<bool> asked = watchExitDialog("CancelpushButton");
        QVERIFY(window->close());
        QVERIFY(!*asked);
        QVERIFY(!window->isVisible());
        QVERIFY(!QFile::exists(leftOver()));
    }

    // A batch of the long clip, its encoder running.
    QTreeWidgetItem *startSlowBatch()
    {
        ProbeStrings info;
        info.outputFormat = "MP4";
        if (!FileProber().probeFile(longClip, media.path(), info).verdict.isMedia())
            return nullptr;
        QTreeWidgetItem *job = appendJobItem(jobList(), info, slowChoice());
        storeJobArguments(job, info, slowChoice());
        auto *scheduler = window->findChild<BatchScheduler *>();
        if (!scheduler->start() || !QTest::qWaitFor([scheduler] { return isProcessAlive(scheduler->encoderPid()); }, deadlineMs))
            return nullptr;
        return job;
    }

    void closeDuringAConversionStopsTheEncoderFirst()
    {
        QTreeWidgetItem *job = startSlowBatch();
        QVERIFY(job);
        auto *scheduler = window->findChild<BatchScheduler *>();
        const qint64 encoder = scheduler->encoderPid();

        // "No" keeps the program and the conversion running.
        QString question;
        answerStopQuestion(QMessageBox::No, &question);
        QVERIFY(!window->close());
        QVERIFY(!question.isEmpty());
        QVERIFY(window->isVisible());
        QVERIFY(scheduler->isConverting());
        QVERIFY(isProcessAlive(encoder));

        // "Yes" from the close button: no exit dialog besides, the encoder is
        // gone, then the working folder is emptied.
        question.clear();
        answerStopQuestion(QMessageBox::Yes, &question);
        const std::shared_ptr<bool> askedToExit = watchExitDialog("CancelpushButton");
        window->findChild<QToolButton *>("closeAll")->click();
        QVERIFY(!question.isEmpty());
        QVERIFY(!*askedToExit);
        QVERIFY(!scheduler->isConverting());
        QVERIFY(!isProcessAlive(encoder));
        QVERIFY(!window->isVisible());
        QVERIFY(!QFile::exists(leftOver()));
        QVERIFY(QDir(programFolder->filePath("tmp")).isEmpty());
        QCOMPARE(JobRow::of(job).state(), JobState::Stopped);
    }

    // The batch ends while the stop question is open (here its encoder dies):
    // the question goes with it and the window closes, as the user asked; the
    // shutdown the batch set off is called off with the close, so no countdown
    // comes up over the question or after it.
    void batchEndingUnderTheStopQuestionEndsTheQuestion()
    {
        SettingsFile().setValue(SettingsKey::AfterBatch, "1");
        int shutdowns = 0;
        window->setShutdownAction([&shutdowns] { ++shutdowns; });
        window->setShutdownCountdownStep(1);
        QVERIFY(startSlowBatch());
        const qint64 encoder = window->findChild<BatchScheduler *>()->encoderPid();

        QString question;
        answerNextModal<QMessageBox>([&question, encoder](QMessageBox &box) {
            question = box.text();
            ::kill(pid_t(encoder), SIGKILL);
            // Left open, the question is answered at the deadline, and the test fails.
            QTimer::singleShot(deadlineMs, &box, [&box] { box.button(QMessageBox::No)->click(); });
        });
        QElapsedTimer closing;
        closing.start();
        QVERIFY(window->close());
        QVERIFY2(closing.elapsed() < deadlineMs, "the question outlived the batch");
        QVERIFY(question.contains("A conversion is running"));
        QVERIFY(!window->isConverting());
        QVERIFY(!window->isVisible());
        QVERIFY(!QFile::exists(leftOver()));
        QVERIFY(!window->isShutdownArmed());
        QCOMPARE(shutdowns, 0);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }
};

QTEST_MAIN(LanguageCloseTest)
#include "test_shell_mainwindow_close.moc"
