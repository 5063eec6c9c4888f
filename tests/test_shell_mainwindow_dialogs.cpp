// The main window's preferences, update check, about and home page entries.
// The updater is replaced by a script that records its arguments; the browser
// by a recording URL handler. Nothing reaches the network.
#include "modaldialogs.h"
#include "shell/about.h"
#include "shell/mainwindow.h"
#include "shell/preferencedialog.h"
#include "settings/settings.h"
#include "shell/updatecheck.h"
#include "shell/version.h"
#include "testmedia.h"
#include "urlrecorder.h"
#include "deadline.h"

#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <memory>

namespace {
const char *const recordingUpdater = "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$(dirname \"$0\")/updater-arguments.txt\"\n";

void clickButton(QWidget &dialog, const char *name)
{
    dialog.findChild<QPushButton *>(name)->click();
}
}

class LanguageDialogsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<ScratchProgramFolder> programFolder;
    std::unique_ptr<MainWindow> window;

    QAction *action(const char *name) const { return window->findChild<QAction *>(name); }
    QLineEdit *outputLine() const { return window->findChild<QLineEdit *>("PathLine"); }

    QString shownSnapshotFolder()
    {
        QString shown;
        answerNextModal<preferenceDialog>([&shown](preferenceDialog &dialog) {
            shown = dialog.snapshotPath();
            clickButton(dialog, "pushButtonCancel");
        });
        window->findChild<QToolButton *>("preference")->click();
        return shown;
    }

    QString updaterRecord() const { return programFolder->filePath("updater-arguments.txt"); }

    QStringList recordedUpdaterArguments() const
    {
        QFile record(updaterRecord());
        if (!record.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(record.readAll()).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void init()
    {
        programFolder = std::make_unique<ScratchProgramFolder>();
        QFile::remove(programFolder->filePath("novup"));
        QFile updater(programFolder->filePath("novup"));
        QVERIFY(updater.open(QIODevice::WriteOnly));
        updater.write(recordingUpdater);
        updater.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        updater.close();
        window = std::make_unique<MainWindow>();
    }
    void cleanup()
    {
        window.reset();
        programFolder.reset();
    }

    void preferencesApplyOnOk()
    {
        answerNextModal<preferenceDialog>([](preferenceDialog &dialog) {
            dialog.setOutputPath("/videos/converted");
            dialog.setSnapshotPath("/pictures/snaps/");
            dialog.setSnapshotFormat(2);
            dialog.setShutdownAction(1);
            clickButton(dialog, "pushButtonOK");
        });
        action("preferenceAction")->trigger();

        QCOMPARE(outputLine()->text(), QString("/videos/converted"));
        QVERIFY(action("pngAction")->isChecked());
        QVERIFY(!action("bmpAction")->isChecked());
        QCOMPARE(SettingsFile().value(SettingsKey::AfterBatch).toInt(), 1);
        QCOMPARE(shownSnapshotFolder(), QString("/pictures/snaps/"));
    }

    // The dialog starts from the window's state, and Cancel changes nothing at all.
    void preferencesUntouchedOnCancel()
    {
        const QString outputBefore = outputLine()->text();
        const QString snapshotBefore = shownSnapshotFolder();
        int shownFormat = -1;
        answerNextModal<preferenceDialog>([&](preferenceDialog &dialog) {
            QCOMPARE(dialog.outputPath(), outputBefore);
            shownFormat = dialog.snapshotFormat();
            dialog.setOutputPath("/videos/elsewhere");
            dialog.setSnapshotPath("/pictures/elsewhere/");
            dialog.setSnapshotFormat(5);
            dialog.setShutdownAction(1);
            clickButton(dialog, "pushButtonCancel");
        });
        action("preferenceAction")->trigger();

        QCOMPARE(shownFormat, 1);
        QCOMPARE(outputLine()->text(), outputBefore);
        QVERIFY(action("bmpAction")->isChecked());
        QCOMPARE(shownSnapshotFolder(), snapshotBefore);
        const SettingsFile settings;
        for (const QString &key : {SettingsKey::Output, SettingsKey::Snapshot, SettingsKey::AfterBatch})
            QVERIFY2(!settings.contains(key), qPrintable(key));
    }

    void checkUpdateWithoutAddressTellsTheUser()
    {
        QString message;
        answerNextModal<QMessageBox>([&message](QMessageBox &box) {
            message = box.text();
            box.accept();
        });
        action("checkUpdateAction")->trigger();
        QCOMPARE(message, UpdateCheck::noUpdateAddressText());
        QTest::qWait(200);
        QVERIFY(!QFile::exists(updaterRecord()));
    }

    void checkUpdateStartsTheUpdater()
    {
        SettingsFile().setValue(SettingsKey::UpdateHost, "updates.example.org");
        action("checkUpdateAction")->trigger();
        QVERIFY(!QApplication::activeModalWidget());
        QTRY_COMPARE_WITH_TIMEOUT(recordedUpdaterArguments(),
                     (QStringList{"-p1", "https://updates.example.org/update/ts-converter.php", "-p2",
                                  "https://updates.example.org/download/Velt-TS-Converter.exe", "-p3",
                                  updateDownloadFolder(), "-v", programVersion()}), deadlineMs);
    }

    void homePageEntriesOpenTheHomePage_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QUrl>("address");
        QTest::newRow("default: the README") << QString() << QUrl();
        QTest::newRow("configured") << "https://example.org/velt" << QUrl("https://example.org/velt");
    }

    void homePageEntriesOpenTheHomePage()
    {
        QFETCH(QString, setting);
        QFETCH(QUrl, address);
        if (!setting.isEmpty())
            SettingsFile().setValue(SettingsKey::HomePage, setting);
        if (address.isEmpty())
            address = QUrl::fromLocalFile(programFolder->filePath("README.md"));
        UrlRecorder browser;
        QDesktopServices::setUrlHandler(address.scheme(), &browser, "open");
        action("homepageAction")->trigger();
        action("supportAction")->trigger();
        QDesktopServices::unsetUrlHandler(address.scheme());
        QCOMPARE(browser.opened, (QList<QUrl>{address, address}));
    }

    void aboutShowsTheKeptDialogModally()
    {
        about *shown = nullptr;
        answerNextModal<about>([&shown](about &dialog) {
            shown = &dialog;
            dialog.findChild<QToolButton *>("closeButton")->click();
        });
        action("aboutAction")->trigger();
        QVERIFY(shown);
        QVERIFY(shown->isHidden());
        QCOMPARE(shown->windowTitle(), QString("About"));
    }
};

QTEST_MAIN(LanguageDialogsTest)
#include "test_shell_mainwindow_dialogs.moc"
