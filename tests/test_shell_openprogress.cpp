// The progress dialog: counting added files, and the countdown before a shutdown.
#include "shell/openprogress.h"
#include "testmedia.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

// Presses a button of the countdown dialog once it is shown.
void pressWhenShown(const QString &buttonName)
{
    QTimer::singleShot(50, [buttonName] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<openProgress *>(window); dialog && dialog->isVisible())
                dialog->findChild<QPushButton *>(buttonName)->click();
        }
    });
}

} // namespace

class OpenProgressTest : public QObject {
    Q_OBJECT

    ScratchProgramFolder programFolder;

private slots:
    void countsAddedFiles()
    {
        openProgress dialog;
        QCOMPARE(dialog.size(), QSize(400, 150));
        QCOMPARE(dialog.findChild<QLabel *>("labelFileNum")->text(), QString("TextLabel"));
        dialog.setProgressRange(0, 3);
        dialog.setProgressValue(2);
        dialog.setFilePath("/videos/clip.mp4");
        QCOMPARE(dialog.findChild<QProgressBar *>("progressBarFileNum")->value(), 2);
        QCOMPARE(dialog.findChild<QLabel *>("labelFileNum")->text(), QString("Add file: clip.mp4"));
        QCOMPARE(dialog.findChild<QLabel *>("labelFileNum")->toolTip(), QString("/videos/clip.mp4"));
        QVERIFY(dialog.findChild<QPushButton *>("pushButtonShutDown")->isHidden());
    }

    // A name wider than the label loses its middle, not its extension.
    void longFileNameIsElidedInTheMiddle()
    {
        openProgress dialog;
        const QString path = "/videos/" + QString("mountains long name ").repeated(8) + "end.mkv";
        dialog.setFilePath(path);
        const QLabel *label = dialog.findChild<QLabel *>("labelFileNum");
        QVERIFY(label->text().startsWith("Add file: mountains"));
        QVERIFY(label->text().contains(QChar(0x2026)));
        QVERIFY(label->text().endsWith("end.mkv"));
        QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width());
        QCOMPARE(label->toolTip(), path);
        dialog.startShutdownCountdown();
        QVERIFY(label->toolTip().isEmpty());
    }

    void countdownShowsThirtySeconds()
    {
        openProgress dialog;
        dialog.startShutdownCountdown();
        QCOMPARE(dialog.findChild<QLabel *>("labelFileNum")->text(),
                 QString("Your system will shut down in 30 seconds."));
        QCOMPARE(dialog.findChild<QLabel *>("labelFileNum")->pos(), QPoint(30, 60));
        QCOMPARE(dialog.findChild<QLabel *>("labeltext")->text(), QString("ShutDown"));
        QVERIFY(dialog.findChild<QProgressBar *>("progressBarFileNum")->isHidden());
        QTest::qWait(20);
        QCOMPARE(dialog.findChild<QLabel *>("labelFileNum")->text(),
                 QString("Your system will shut down in 30 seconds."));
    }

    void countdownRunsOutAndShutsDown()
    {
        int shutdowns = 0;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(runShutdownCountdown([&] { ++shutdowns; }, 5));
        QCOMPARE(shutdowns, 1);
        QVERIFY(clock.elapsed() >= 31 * 5);
    }

    void shutDownButtonShutsDownAtOnce()
    {
        int shutdowns = 0;
        pressWhenShown("pushButtonShutDown");
        QVERIFY(runShutdownCountdown([&] { ++shutdowns; }));
        QCOMPARE(shutdowns, 1);
    }

    void cancelShutsNothingDown()
    {
        int shutdowns = 0;
        pressWhenShown("pushButtonCancel");
        QVERIFY(!runShutdownCountdown([&] { ++shutdowns; }));
        QCOMPARE(shutdowns, 0);
    }
};

QTEST_MAIN(OpenProgressTest)
#include "test_shell_openprogress.moc"
