// zozidezor.ini through the typed settings: each key's default when it is
// absent, its value when stored, and the file's own keys.
#include "settings/settings.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QFile>
#include <QHash>
#include <QTest>
#include <functional>
#include <fcntl.h>
#include <sys/stat.h>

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
            settings.setUpdateSchedule(std::nullopt, 366);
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

    // The file is read once and served from memory while it stays as read; a
    // value set as it stands writes nothing, a changed one is written with
    // the keys of others kept.
    void readOnceWrittenOnChange()
    {
        {
            QFile file(settingsFileName());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[config]\nLanguage=2\n[other]\nkept=a stray key\n");
        }
        QCOMPARE(savedLanguage(), 2);
        const auto stampOf = [] {
            struct stat status {};
            ::stat(QFile::encodeName(settingsFileName()).constData(), &status);
            return status;
        };
        const struct stat read = stampOf();
        AppSettings().setLanguage(2);
        QCOMPARE(stampOf().st_ino, read.st_ino);
        QCOMPARE(stampOf().st_mtim.tv_nsec, read.st_mtim.tv_nsec);

        // Another value behind the program's back, with the size and time the file had.
        {
            QFile file(settingsFileName());
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(QByteArray("[config]\nLanguage=").size()));
            file.write("3");
        }
        const timespec times[2] = {read.st_atim, read.st_mtim};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(settingsFileName()).constData(), times, 0), 0);
        QCOMPARE(savedLanguage(), 2);
        // Once its time changes, it is read again.
        const timespec later[2] = {read.st_atim, {read.st_mtim.tv_sec + 1, read.st_mtim.tv_nsec}};
        QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(settingsFileName()).constData(), later, 0), 0);
        QCOMPARE(savedLanguage(), 3);

        AppSettings().setLanguage(4);
        QFile file(settingsFileName());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains("Language=4") && text.contains("kept=a stray key"), text.constData());
    }

    // A link at the file's name is read through, but a change is written into
    // a file of the program folder's own: what the link pointed to stays as it was.
    void aLinkIsNotWrittenThrough()
    {
        const QTemporaryDir outside;
        const QString target = outside.filePath("shared.ini");
        {
            QFile file(target);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[config]\nLanguage=2\n[other]\nkept=a stray key\n");
        }
        QVERIFY(QFile::link(target, settingsFileName()));
        QCOMPARE(savedLanguage(), 2);

        AppSettings().setLanguage(3);
        QVERIFY(!QFileInfo(settingsFileName()).isSymLink());
        QCOMPARE(savedLanguage(), 3);
        QFile own(settingsFileName());
        QVERIFY(own.open(QIODevice::ReadOnly));
        QVERIFY(own.readAll().contains("kept=a stray key"));
        QFile left(target);
        QVERIFY(left.open(QIODevice::ReadOnly));
        QCOMPARE(left.readAll(), QByteArray("[config]\nLanguage=2\n[other]\nkept=a stray key\n"));
    }

    // Values edited by hand, or by another program, into something else: each
    // key reads as its default. Written as raw lines, as a text editor leaves them.
    void damagedValuesTakeTheDefault_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QVariant>("expected");
        const QString output = QDir::toNativeSeparators(defaultOutputFolder());
        QTest::newRow("down beyond 32 bits") << QByteArray("down=4294967297") << "down" << QVariant(0);
        QTest::newRow("down 2") << QByteArray("down=2") << "down" << QVariant(0);
        QTest::newRow("down negative") << QByteArray("down=-1") << "down" << QVariant(0);
        QTest::newRow("down fraction") << QByteArray("down=1.0") << "down" << QVariant(0);
        QTest::newRow("down text") << QByteArray("down=yes") << "down" << QVariant(0);
        QTest::newRow("down list") << QByteArray("down=1, 1") << "down" << QVariant(0);
        QTest::newRow("down kept") << QByteArray("down= 1 ") << "down" << QVariant(1);
        QTest::newRow("language 5") << QByteArray("Language=5") << "Language" << QVariant(0);
        QTest::newRow("language beyond 32 bits") << QByteArray("Language=4294967298") << "Language" << QVariant(0);
        QTest::newRow("language text") << QByteArray("Language=deutsch") << "Language" << QVariant(0);
        QTest::newRow("language kept") << QByteArray("Language=4") << "Language" << QVariant(4);
        QTest::newRow("update1 text") << QByteArray("update1=maybe") << "update1" << QVariant(true);
        QTest::newRow("update1 off") << QByteArray("update1=false") << "update1" << QVariant(false);
        QTest::newRow("update2 3") << QByteArray("update2=3") << "update2" << QVariant(1);
        QTest::newRow("update2 negative") << QByteArray("update2=-1") << "update2" << QVariant(1);
        QTest::newRow("update2 text") << QByteArray("update2=daily") << "update2" << QVariant(1);
        QTest::newRow("data 400") << QByteArray("data=400") << "data" << QVariant(-1);
        QTest::newRow("data 0") << QByteArray("data=0") << "data" << QVariant(-1);
        QTest::newRow("data text") << QByteArray("data=monday") << "data" << QVariant(-1);
        QTest::newRow("Output list") << QByteArray("Output=/a, /b") << "Output" << QVariant(output);
        QTest::newRow("Output empty") << QByteArray("Output=") << "Output" << QVariant(output);
        QTest::newRow("Output byte array") << QByteArray("Output=@ByteArray(/x)") << "Output" << QVariant(output);
        QTest::newRow("Output point") << QByteArray("Output=@Point(1 2)") << "Output" << QVariant(output);
        QTest::newRow("updateHost list") << QByteArray("updateHost=a, b") << "updateHost" << QVariant(QString());
    }

    void damagedValuesTakeTheDefault()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, setting);
        QFETCH(QVariant, expected);
        // A folder per row: the settings cache knows a file by its path, size and time.
        const QTemporaryDir rowFolder;
        QDir::setCurrent(rowFolder.path());
        {
            QFile file(settingsFileName());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[config]\n" + line + "\n");
        }
        const AppSettings settings;
        const QHash<QString, std::function<QVariant()>> readers = {
            {"down", [&] { return QVariant(settings.afterBatch()); }},
            {"Language", [&] { return QVariant(settings.language()); }},
            {"update1", [&] { return QVariant(settings.updateEnabled()); }},
            {"update2", [&] { return QVariant(settings.updateCycle()); }},
            {"data", [&] { return QVariant(settings.lastUpdateDay().value_or(-1)); }},
            {"Output", [&] { return QVariant(settings.outputFolder()); }},
            {"updateHost", [&] { return QVariant(settings.updateHost()); }},
        };
        QCOMPARE(readers.value(setting)(), expected);
        if (setting == "down")
            QCOMPARE(settings.shutsDownAfterBatch(), expected.toInt() == 1);
        if (setting == "update2")
            QCOMPARE(settings.hasUpdateCycle(), false);
    }

private:
    QTemporaryDir folder;
    QString previousDirectory;
};

QTEST_GUILESS_MAIN(AppSettingsTest)
#include "test_settings_appsettings.moc"
