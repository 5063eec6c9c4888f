// The shutdown after a batch, run for real with harmless commands in place of
// the power-off: a shutdown that does not happen is told to the user.
#include "modaldialogs.h"
#include "shell/mainwindow.h"
#include "settings/settings.h"
#include "testmedia.h"

#include <QMessageBox>
#include <QTest>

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
        MainWindow window;
        window.setShutdownCountdownStep(1);
        QString message;
        answerNextModal<QMessageBox>([&message](QMessageBox &box) {
            message = box.text();
            box.accept();
        }, &window);

        QVERIFY(QMetaObject::invokeMethod(&window, "shutTimer")); // the countdown runs out by itself
        QTest::qWait(50);
        for (const QString &part : told)
            QVERIFY2(message.contains(part), qPrintable(message));
        if (told.isEmpty())
            QVERIFY2(message.isEmpty(), qPrintable(message));
    }
};

QTEST_MAIN(ShutdownTest)
#include "test_shell_shutdown.moc"
