// The update check: the schedule as a table of dates, and the updater's command
// line, with the updater replaced by a recorder and the date given by the test.
#include "settings/settings.h"
#include "consolemessages.h"
#include "shell/updatecheck.h"
#include "shell/version.h"
#include "testmedia.h"

#include <QTest>
#include <memory>
#include <sys/inotify.h>
#include <unistd.h>

namespace {
struct Launch {
    QString program;
    QStringList arguments;
};

const QVariant absentValue;

void store(const QString &key, const QVariant &value)
{
    SettingsFile settings;
    if (value.isValid())
        settings.setValue(key, value);
    else
        settings.remove(key);
}


QVariant stored(const QString &key)
{
    const QVariant value = SettingsFile().value(key);
    return value.isValid() ? QVariant(value.toInt()) : absentValue;
}

// Counts the saves of the settings file from now on: a save puts a new file
// under the file's name (written beside it, then moved or linked into place).
class SettingsSaves {
public:
    SettingsSaves()
        : watch(inotify_init1(IN_NONBLOCK))
    {
        inotify_add_watch(watch, QFile::encodeName(QFileInfo(settingsFileName()).path()).constData(),
                          IN_CREATE | IN_MOVED_TO);
    }
    ~SettingsSaves() { ::close(watch); }
    SettingsSaves(const SettingsSaves &) = delete;
    SettingsSaves &operator=(const SettingsSaves &) = delete;

    int count()
    {
        alignas(inotify_event) char buffer[4096];
        ssize_t length;
        while ((length = ::read(watch, buffer, sizeof buffer)) > 0) {
            for (const char *at = buffer; at < buffer + length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                if (event->len > 0 && QFileInfo(settingsFileName()).fileName() == QString::fromLocal8Bit(event->name))
                    ++saves;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return saves;
    }

private:
    int watch;
    int saves = 0;
};
}

class TestPeripheryUpdateCheck : public QObject {
    Q_OBJECT
    std::unique_ptr<ScratchProgramFolder> programFolder;
    QList<Launch> launches;

    std::unique_ptr<UpdateCheck> checkOn(const QDate &today)
    {
        return std::make_unique<UpdateCheck>(nullptr, [today] { return today; },
                                             [this](const QString &program, const QStringList &arguments) {
                                                 launches.append({program, arguments});
                                             });
    }

private slots:
    void init()
    {
        programFolder = std::make_unique<ScratchProgramFolder>();
        qputenv("TMPDIR", programFolder->filePath("temp").toUtf8());
        QDir().mkpath(programFolder->filePath("temp"));
        launches.clear();
        store(SettingsKey::UpdateHost, "updates.example.org");
    }

    void cleanup() { programFolder.reset(); }

    void schedule_data()
    {
        QTest::addColumn<QVariant>("enabled");
        QTest::addColumn<QVariant>("cycle");
        QTest::addColumn<QVariant>("lastDay");
        QTest::addColumn<QDate>("today");
        QTest::addColumn<bool>("launched");
        QTest::addColumn<QVariant>("cycleAfter");
        QTest::addColumn<QVariant>("lastDayAfter");

        const QVariant on = true;
        // 2023-04-10 is day 100 of a year of 365 days.
        QTest::newRow("switched off: nothing written")
            << QVariant(false) << absentValue << absentValue << QDate(2023, 4, 10) << false << absentValue << absentValue;
        QTest::newRow("first run: daily cycle and today stored, no start")
            << absentValue << absentValue << absentValue << QDate(2023, 4, 10) << false << QVariant(0) << QVariant(100);
        QTest::newRow("daily, same day")
            << on << QVariant(0) << QVariant(100) << QDate(2023, 4, 10) << false << QVariant(0) << QVariant(100);
        QTest::newRow("weekly, 6 days")
            << on << QVariant(1) << QVariant(100) << QDate(2023, 4, 16) << false << QVariant(1) << QVariant(100);
        QTest::newRow("weekly, 7 days")
            << on << QVariant(1) << QVariant(100) << QDate(2023, 4, 17) << true << QVariant(1) << QVariant(107);
        QTest::newRow("monthly, February of 28 days, 27 elapsed")
            << on << QVariant(2) << QVariant(32) << QDate(2023, 2, 28) << false << QVariant(2) << QVariant(32);
        QTest::newRow("monthly, February of 28 days, 28 elapsed")
            << on << QVariant(2) << QVariant(31) << QDate(2023, 2, 28) << true << QVariant(2) << QVariant(59);
        QTest::newRow("monthly, March of 31 days, 30 elapsed")
            << on << QVariant(2) << QVariant(60) << QDate(2023, 3, 31) << false << QVariant(2) << QVariant(60);
        QTest::newRow("daily, across the new year")
            << on << QVariant(0) << QVariant(365) << QDate(2024, 1, 1) << true << QVariant(0) << QVariant(1);
        QTest::newRow("daily, after a leap year's last day")
            << on << QVariant(0) << QVariant(366) << QDate(2025, 1, 1) << true << QVariant(0) << QVariant(1);
        QTest::newRow("monthly, 35 days across the new year")
            << on << QVariant(2) << QVariant(350) << QDate(2024, 1, 20) << true << QVariant(2) << QVariant(20);
        QTest::newRow("hand-edited cycle takes the check's default, daily")
            << on << QVariant(9) << QVariant(100) << QDate(2023, 4, 11) << true << QVariant(0) << QVariant(101);
        QTest::newRow("hand-edited day beyond the year counts as absent")
            << on << QVariant(0) << QVariant(500) << QDate(2023, 4, 10) << false << QVariant(0) << QVariant(100);
        QTest::newRow("hand-edited day before the year counts as absent")
            << on << QVariant(0) << QVariant(-7) << QDate(2023, 4, 10) << false << QVariant(0) << QVariant(100);
    }

    void schedule()
    {
        QFETCH(QVariant, enabled);
        QFETCH(QVariant, cycle);
        QFETCH(QVariant, lastDay);
        QFETCH(QDate, today);
        QFETCH(bool, launched);
        QFETCH(QVariant, cycleAfter);
        QFETCH(QVariant, lastDayAfter);
        store(SettingsKey::UpdateEnabled, enabled);
        store(SettingsKey::UpdateCycle, cycle);
        store(SettingsKey::LastUpdateDay, lastDay);

        const ConsoleMessages console;
        SettingsSaves saves;
        checkOn(today)->runScheduledCheck();

        QCOMPARE(console.messages(), QStringList()); // a normal run prints nothing
        QCOMPARE(launches.size(), launched ? 1 : 0);
        QCOMPARE(stored(SettingsKey::UpdateCycle), cycleAfter);
        QCOMPARE(stored(SettingsKey::LastUpdateDay), lastDayAfter);
        // Whatever changed is written in one save.
        QCOMPARE(saves.count(), cycleAfter != cycle || lastDayAfter != lastDay ? 1 : 0);
    }

    void updaterCommandLine_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QString>("site");
        QTest::newRow("host") << "updates.example.org" << "https://updates.example.org";
        QTest::newRow("host and port") << "updates.example.org:8443" << "https://updates.example.org:8443";
    }

    void updaterCommandLine()
    {
        QFETCH(QString, host);
        QFETCH(QString, site);
        store(SettingsKey::UpdateHost, host);

        QCOMPARE(checkOn(QDate(2023, 4, 10))->checkNow(), UpdateCheck::Result::Started);

        QCOMPARE(launches.size(), 1);
        QCOMPARE(launches[0].program, QDir::current().absoluteFilePath("novup"));
        const QStringList expected = {"-p1", site + "/update/ts-converter.php",
                                      "-p2", site + "/download/Velt-TS-Converter.exe",
                                      "-p3", updateDownloadFolder(),
                                      "-v", programVersion()};
        QCOMPARE(launches[0].arguments, expected);
        QVERIFY(updateDownloadFolder().startsWith(programFolder->filePath("temp")));
        QVERIFY(QFileInfo(updateDownloadFolder()).isDir());
    }

    void manualCheckIgnoresTheSchedule()
    {
        store(SettingsKey::UpdateEnabled, false);
        checkOn(QDate(2023, 4, 10))->checkNow();
        QCOMPARE(launches.size(), 1);
        QCOMPARE(stored(SettingsKey::UpdateCycle), absentValue);
        QCOMPARE(stored(SettingsKey::LastUpdateDay), absentValue);
    }

    void withoutUsableHostNothingStarts_data()
    {
        QTest::addColumn<QVariant>("host");
        QTest::newRow("no host setting") << absentValue;
        QTest::newRow("empty host") << QVariant("");
        QTest::newRow("host with a path") << QVariant("example.org/other?x=1");
        QTest::newRow("host with user") << QVariant("me@example.org");
        QTest::newRow("blank inside") << QVariant("example .org");
    }

    void withoutUsableHostNothingStarts()
    {
        QFETCH(QVariant, host);
        store(SettingsKey::UpdateHost, host);
        store(SettingsKey::UpdateCycle, 0);
        store(SettingsKey::LastUpdateDay, 100);

        const auto check = checkOn(QDate(2023, 4, 20));
        check->runScheduledCheck();
        QCOMPARE(check->checkNow(), UpdateCheck::Result::NoUpdateAddress);

        QVERIFY(launches.isEmpty());
        QVERIFY(!UpdateCheck::noUpdateAddressText().isEmpty());
    }
};

QTEST_MAIN(TestPeripheryUpdateCheck)
#include "test_shell_updatecheck.moc"
