// zozidezor.ini through the typed settings: each key's default when it is
// absent, its value when stored, and the file's own keys.
#include "settings/settings.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class AppSettingsTest : public QObject {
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
        const AppSettings settings;
        QCOMPARE(settings.outputFolder(), defaultOutputFolder());
        QCOMPARE(settings.snapshotFolder(), defaultSnapshotFolder());
        QCOMPARE(settings.addFolder(), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        QCOMPARE(settings.language(), 0);
        QCOMPARE(savedLanguage(), 0);
        QCOMPARE(settings.afterBatch(), 0);
        QVERIFY(!settings.shutsDownAfterBatch());
        QVERIFY(settings.updateEnabled());
        QCOMPARE(settings.updateCycle(), 1); // every week
        QVERIFY(!settings.hasUpdateCycle());
        QCOMPARE(settings.lastUpdateDay(), std::nullopt);
        QCOMPARE(settings.shutdownCommand(), QString("systemctl poweroff"));
        QCOMPARE(settings.updateHost(), QString());
        QCOMPARE(settings.homePage(), QString());
        QVERIFY(!QFileInfo::exists(settingsFileName())); // reading creates no file
    }

    void valuesSurviveARoundTrip()
    {
        {
            AppSettings settings;
            settings.setOutputFolder("/media/out with blank");
            settings.setSnapshotFolder("/pics/");
            settings.setAddFolder("/media/in");
            settings.setLanguage(3);
            settings.setAfterBatch(1);
            settings.setUpdateEnabled(false);
            settings.setUpdateCycle(2);
            settings.setLastUpdateDay(366);
        }
        QVERIFY(QFileInfo::exists(folder.filePath("zozidezor.ini")));
        const AppSettings settings;
        QCOMPARE(settings.outputFolder(), QString("/media/out with blank"));
        QCOMPARE(settings.snapshotFolder(), QString("/pics/"));
        QCOMPARE(settings.addFolder(), QString("/media/in"));
        QCOMPARE(savedLanguage(), 3);
        QVERIFY(settings.shutsDownAfterBatch());
        QVERIFY(!settings.updateEnabled());
        QCOMPARE(settings.updateCycle(), 2);
        QVERIFY(settings.hasUpdateCycle());
        QCOMPARE(settings.lastUpdateDay(), 366);
    }

    void keysLiveInTheConfigSection()
    {
        AppSettings().setAfterBatch(1);
        QFile file(settingsFileName());
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(file.readAll());
        QVERIFY2(text.contains("[config]") && text.contains("down=1"), qPrintable(text));
    }

    // Values edited by hand into something else.
    void valuesOfTheWrongKind()
    {
        {
            SettingsFile file;
            file.setValue(SettingsKey::Language, "deutsch");
            file.setValue(SettingsKey::AfterBatch, 2);
            file.setValue(SettingsKey::LastUpdateDay, 400);
        }
        const AppSettings settings;
        QCOMPARE(settings.language(), 0);
        QVERIFY(!settings.shutsDownAfterBatch());
        QCOMPARE(settings.lastUpdateDay(), std::nullopt);
        SettingsFile().setValue(SettingsKey::LastUpdateDay, "monday");
        QCOMPARE(AppSettings().lastUpdateDay(), std::nullopt);
    }

private:
    QTemporaryDir folder;
    QString previousDirectory;
};

QTEST_GUILESS_MAIN(AppSettingsTest)
#include "test_settings_appsettings.moc"
