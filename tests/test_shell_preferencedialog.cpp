// The preferences dialog: what it shows, and that the settings file changes on
// OK only, whichever way the dialog is left otherwise.
#include "shell/preferencedialog.h"
#include "settings/settings.h"
#include "testmedia.h"
#include "modaldialogs.h"
#include "urlrecorder.h"
#include "widgetlookup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <memory>

namespace {
using SettingsSnapshot = QMap<QString, QVariant>;

SettingsSnapshot readAllSettings()
{
    SettingsFile settings;
    SettingsSnapshot all;
    for (const QString &key : settings.allKeys())
        all.insert(key, settings.value(key));
    return all;
}

// The dialog with the folder chooser answered by the test.
class ScriptedPreferences : public preferenceDialog {
public:
    QString nextFolder;
    QStringList startFolders;

protected:
    QString askForFolder(const QString &startFolder) override
    {
        startFolders.append(startFolder);
        return nextFolder;
    }
};

// Browses both folders, turns the update check off, picks the next cycle and "Shut Down".
void changeEverything(ScriptedPreferences &dialog, const QString &outputFolder, const QString &snapshotFolder)
{
    dialog.nextFolder = outputFolder;
    QTest::mouseClick(child<QPushButton>(dialog, "BrowseOutputButton"), Qt::LeftButton);
    dialog.nextFolder = snapshotFolder;
    QTest::mouseClick(child<QPushButton>(dialog, "BrowseSnapButton"), Qt::LeftButton);
    child<QCheckBox>(dialog, "checkBoxUpdate")->click();
    QTest::keyClick(child<QComboBox>(dialog, "CycleComboBox"), Qt::Key_Down);
    dialog.setShutdownAction(1);
}

}

class TestPeripheryPreferences : public QObject {
    Q_OBJECT
    std::unique_ptr<ScratchProgramFolder> programFolder;

private slots:
    void init() { programFolder = std::make_unique<ScratchProgramFolder>(); }
    void cleanup() { programFolder.reset(); }

    void showsDefaultsWithoutSettingsFile()
    {
        ScriptedPreferences dialog;
        QCOMPARE(child<QLineEdit>(dialog, "OutputPath")->text(), defaultOutputFolder());
        QCOMPARE(child<QLineEdit>(dialog, "SnapPath")->text(), defaultSnapshotFolder());
        QVERIFY(child<QCheckBox>(dialog, "checkBoxUpdate")->isChecked());
        QCOMPARE(child<QComboBox>(dialog, "CycleComboBox")->currentText(), QString("Every Week"));
        QCOMPARE(dialog.snapshotFormat(), 1);
        QCOMPARE(dialog.shutdownAction(), 0);
        QVERIFY(dialog.outputPath().isEmpty());
        QCOMPARE(dialog.windowTitle(), QString("Preferences"));
    }

    void showsStoredSettings()
    {
        {
            SettingsFile settings;
            settings.setValue(SettingsKey::Output, "/data/out");
            settings.setValue(SettingsKey::Snapshot, "/data/pics/");
            settings.setValue(SettingsKey::UpdateEnabled, false);
            settings.setValue(SettingsKey::UpdateCycle, 0);
        }
        ScriptedPreferences dialog;
        QCOMPARE(child<QLineEdit>(dialog, "OutputPath")->text(), QString("/data/out"));
        QCOMPARE(child<QLineEdit>(dialog, "SnapPath")->text(), QString("/data/pics/"));
        QVERIFY(!child<QCheckBox>(dialog, "checkBoxUpdate")->isChecked());
        QCOMPARE(child<QComboBox>(dialog, "CycleComboBox")->currentText(), QString("Every Day"));
    }

    void leavingWithoutOkWritesNothing_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("Cancel") << "Cancel";
        QTest::newRow("close button") << "close";
        QTest::newRow("Escape") << "Escape";
    }

    void leavingWithoutOkWritesNothing()
    {
        QFETCH(QString, way);
        {
            SettingsFile settings;
            settings.setValue(SettingsKey::Output, "/data/out");
            settings.setValue(SettingsKey::UpdateEnabled, true);
            settings.setValue(SettingsKey::UpdateCycle, 0);
        }
        const SettingsSnapshot before = readAllSettings();

        ScriptedPreferences dialog;
        dialog.setOutputPath("/data/out");
        dialog.show();
        changeEverything(dialog, "/elsewhere/out", "/elsewhere/pics");
        if (way == "Cancel")
            QTest::mouseClick(child<QPushButton>(dialog, "pushButtonCancel"), Qt::LeftButton);
        else if (way == "close")
            QTest::mouseClick(child<QToolButton>(dialog, "closeButton"), Qt::LeftButton);
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);

        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
        QCOMPARE(readAllSettings(), before);
    }

    void okWritesEveryChoice()
    {
        ScriptedPreferences dialog;
        dialog.setOutputPath("/data/out");
        dialog.setSnapshotPath("/data/pics/");
        dialog.show();
        changeEverything(dialog, "/elsewhere/out", "/elsewhere/pics");
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonOK"), Qt::LeftButton);

        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.startFolders, QStringList({"/data/out", "/data/pics/"}));
        QCOMPARE(dialog.outputPath(), QString("/elsewhere/out"));
        QCOMPARE(dialog.snapshotPath(), QString("/elsewhere/pics/"));
        QCOMPARE(child<QLineEdit>(dialog, "SnapPath")->text(), QString("/elsewhere/pics/"));
        const SettingsSnapshot expected = {
            {"config/Output", "/elsewhere/out"},
            {"config/Snapshot", "/elsewhere/pics/"},
            {"config/update1", "false"},
            {"config/update2", "2"},
            {"config/down", "1"},
        };
        QCOMPARE(readAllSettings(), expected);
    }

    // What the user did not choose stays out of the file: a cycle that was
    // never picked keeps the scheduled check's own default.
    void okWritesOnlyTheUpdateSwitchAndActionWhenNothingWasChosen()
    {
        ScriptedPreferences dialog;
        dialog.show();
        dialog.nextFolder.clear(); // the folder chooser is cancelled
        QTest::mouseClick(child<QPushButton>(dialog, "BrowseOutputButton"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonOK"), Qt::LeftButton);

        const SettingsSnapshot expected = {{"config/update1", "true"}, {"config/down", "0"}};
        QCOMPARE(readAllSettings(), expected);
        QCOMPARE(child<QLineEdit>(dialog, "OutputPath")->text(), defaultOutputFolder());
    }

    // A typed folder is taken on OK when it exists or can be created; else the
    // dialog says so, stays open and writes nothing.
    void typedFoldersOnOk_data()
    {
        QTest::addColumn<QString>("typedOutput"); // "@" stands for a fresh scratch folder
        QTest::addColumn<QString>("typedSnapshot");
        QTest::addColumn<bool>("taken");
        QTest::newRow("new folders are created") << "@/new out" << "@/new pics" << true;
        QTest::newRow("existing folder, snapshot ends in /") << "@" << "@/" << true;
        QTest::newRow("relative output folder") << "relative/out" << "@/pics" << false;
        QTest::newRow("snapshot folder inside a file") << "@/out" << "@/file.txt/pics" << false;
        QTest::newRow("emptied field") << "" << "@/pics" << false;
    }
    void typedFoldersOnOk()
    {
        QFETCH(QString, typedOutput);
        QFETCH(QString, typedSnapshot);
        QFETCH(bool, taken);
        QTemporaryDir scratch;
        QFile(scratch.filePath("file.txt")).open(QIODevice::WriteOnly);
        typedOutput.replace("@", scratch.path());
        typedSnapshot.replace("@", scratch.path());
        const SettingsSnapshot before = readAllSettings();

        ScriptedPreferences dialog;
        dialog.setOutputPath("/data/out");
        dialog.setSnapshotPath("/data/pics/");
        dialog.show();
        for (const auto &[name, text] : {std::pair{"OutputPath", typedOutput}, std::pair{"SnapPath", typedSnapshot}}) {
            auto *field = child<QLineEdit>(dialog, name);
            field->selectAll();
            if (text.isEmpty())
                QTest::keyClick(field, Qt::Key_Delete);
            else
                QTest::keyClicks(field, text);
        }
        QString warning;
        answerNextModal<QMessageBox>([&warning](QMessageBox &box) {
            warning = box.text();
            box.accept();
        }, &dialog);
        QTest::mouseClick(child<QPushButton>(dialog, "pushButtonOK"), Qt::LeftButton);
        QTest::qWait(50);

        if (!taken) {
            QVERIFY(dialog.isVisible());
            QVERIFY2(warning.contains("cannot be used"), qPrintable(warning));
            QCOMPARE(readAllSettings(), before);
            return;
        }
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(warning.isEmpty());
        const QString output = QDir::cleanPath(typedOutput);
        const QString snapshot = QDir::cleanPath(typedSnapshot) + '/';
        QCOMPARE(dialog.outputPath(), output);
        QCOMPARE(dialog.snapshotPath(), snapshot);
        QCOMPARE(SettingsFile().value(SettingsKey::Output).toString(), output);
        QCOMPARE(SettingsFile().value(SettingsKey::Snapshot).toString(), snapshot);
        QVERIFY(QFileInfo(output).isDir() && QFileInfo(snapshot).isDir());
    }

    void openButtonsOpenTheTypedFolder()
    {
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler("file", &recorder, "open");
        ScriptedPreferences dialog;
        child<QLineEdit>(dialog, "OutputPath")->setText("/typed/out");
        child<QLineEdit>(dialog, "SnapPath")->setText("/typed/pics/");
        QTest::mouseClick(child<QPushButton>(dialog, "OpenOutputButton"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(dialog, "OpenSnapButton"), Qt::LeftButton);
        QDesktopServices::unsetUrlHandler("file");
        QCOMPARE(recorder.opened, QList<QUrl>({QUrl::fromLocalFile("/typed/out"), QUrl::fromLocalFile("/typed/pics/")}));
    }
};

QTEST_MAIN(TestPeripheryPreferences)
#include "test_shell_preferencedialog.moc"
