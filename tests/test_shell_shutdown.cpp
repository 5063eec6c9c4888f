// The shutdown after a batch, run for real with harmless commands in place of
// the power-off: a shutdown that does not happen is told to the user.
#include "batchfixture.h"
#include "deadline.h"
#include "modaldialogs.h"
#include "shell/mainwindow.h"
#include "settings/settings.h"
#include "testmedia.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

class ShutdownTest : public QObject {
    Q_OBJECT
private slots:
    void failedShutdownIsTold_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QStringList>("told"); // empty: nothing is said
        QTest::newRow("missing program") << "/nonexistent/poweroff now"
                                         << QStringList{"not shut down", "\"/nonexistent/poweroff now\"",
                                                        "could not be started"};
        QTest::newRow("command fails") << "sh -c \"echo Access denied >&2; exit 3\""
                                       << QStringList{"not shut down", "exit code 3", "Access denied"};
        QTest::newRow("empty command") << "  " << QStringList{"not shut down", "No shutdown command"};
        QTest::newRow("command succeeds") << "true" << QStringList{};
    }

    void failedShutdownIsTold()
    {
        QFETCH(QString, command);
        QFETCH(QStringList, told);
        ScratchProgramFolder programFolder;
        SettingsFile().setValue(SettingsKey::ShutdownCommand, command);
        SettingsFile().setValue(SettingsKey::AfterBatch, "1");
        MainWindow window;
        window.setShutdownCountdownStep(1);
        QString message;
        answerNextModal<QMessageBox>([&message](QMessageBox &box) {
            message = box.text();
            box.accept();
        }, &window);

        // A batch that completes arms the countdown, which runs out by itself.
        QTemporaryDir outputs;
        appendProbedJob(window.findChild<QTreeWidget *>("treeWidget"), mediaPath("audio.wav"), outputs.path());
        auto *convert = window.findChild<QPushButton *>("ConvertePushButton");
        QTRY_VERIFY_WITH_TIMEOUT(convert->isEnabled(), deadlineMs);
        convert->click();
        QTRY_VERIFY_WITH_TIMEOUT(window.isShutdownArmed(), deadlineMs);
        // The countdown, the command and what is told of it all run before
        // the window's event loop comes back.
        QTRY_VERIFY_WITH_TIMEOUT(!window.isShutdownArmed(), deadlineMs);
        for (const QString &part : told)
            QVERIFY2(message.contains(part), qPrintable(message));
        if (told.isEmpty())
            QVERIFY2(message.isEmpty(), qPrintable(message));
    }
};

QTEST_MAIN(ShutdownTest)
#include "test_shell_shutdown.moc"
