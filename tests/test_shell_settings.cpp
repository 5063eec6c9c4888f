// zozidezor.ini: the defaults a reader applies to absent keys, and values surviving a round trip.
#include "shell/settings.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class SettingsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        previousDirectory = QDir::currentPath();
        QDir::setCurrent(folder.path());
        QFile::remove(settingsFileName());
    }
    void cleanup()
    {
        QDir::setCurrent(previousDirectory);
    }

    void defaultsWithoutFile()
    {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        QVERIFY(documents.startsWith(qEnvironmentVariable("HOME")));
        QCOMPARE(defaultOutputFolder(), documents + "/Velt TS Converter/output");
        QCOMPARE(defaultSnapshotFolder(), documents + "/Velt TS Converter/snap");
        QCOMPARE(defaultAddFolder(), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        QCOMPARE(savedLanguage(), 0);
        AppSettings settings;
        QCOMPARE(settings.value(SettingsKey::AfterBatch, 0).toInt(), 0);
        QCOMPARE(settings.value(SettingsKey::UpdateEnabled, true).toBool(), true);
        QVERIFY(!QFileInfo::exists(settingsFileName()));  // reading creates no file
    }

    void valuesSurviveARoundTrip()
    {
        {
            AppSettings settings;
            settings.setValue(SettingsKey::Output, "/media/out with blank");
            settings.setValue(SettingsKey::Snapshot, "/pics/");
            settings.setValue(SettingsKey::Language, 3);
            settings.setValue(SettingsKey::UpdateEnabled, false);
            settings.setValue(SettingsKey::UpdateCycle, 2);
        }
        QVERIFY(QFileInfo::exists(folder.filePath("zozidezor.ini")));
        AppSettings settings;
        QCOMPARE(settings.value(SettingsKey::Output).toString(), QString("/media/out with blank"));
        QCOMPARE(settings.value(SettingsKey::Snapshot).toString(), QString("/pics/"));
        QCOMPARE(savedLanguage(), 3);
        QCOMPARE(settings.value(SettingsKey::UpdateEnabled, true).toBool(), false);
        QCOMPARE(settings.value(SettingsKey::UpdateCycle).toInt(), 2);
    }

    void keysLiveInTheConfigSection()
    {
        AppSettings().setValue(SettingsKey::AfterBatch, 1);
        QFile file(settingsFileName());
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains("[config]") && text.contains("down=1"), qPrintable(text));
    }

    void nonNumericLanguageReadsAsNone()
    {
        AppSettings().setValue(SettingsKey::Language, "deutsch");
        QCOMPARE(savedLanguage(), 0);
    }

private:
    QTemporaryDir folder;
    QString previousDirectory;
};

QTEST_GUILESS_MAIN(SettingsTest)
#include "test_shell_settings.moc"
