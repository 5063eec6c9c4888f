#include "updatecheck.h"

#include "platform/ownfiles.h"
#include "settings/settings.h"
#include "version.h"

#include <QDir>
#include <QProcess>
#include <QUrl>

namespace {
enum Cycle { EveryDay = 0, EveryWeek = 1, EveryMonth = 2 };

// https://<host><path>; invalid unless the host is a plain host name (with an optional port).
QUrl makerAddress(const QString &host, const QString &path)
{
    const QUrl url(QStringLiteral("https://") + host + path, QUrl::StrictMode);
    const bool plainHost = url.isValid() && !url.host().isEmpty() && url.path() == path
        && !url.hasQuery() && !url.hasFragment() && url.userInfo().isEmpty();
    return plainHost ? url : QUrl();
}
}

UpdateCheck::UpdateCheck(QObject *parent, Clock clock, Launcher launcher)
    : QObject(parent)
    , clock(std::move(clock))
    , launcher(std::move(launcher))
{
    startDelay.setSingleShot(true);
    startDelay.setInterval(delayAfterStartMs);
    connect(&startDelay, &QTimer::timeout, this, &UpdateCheck::runScheduledCheck);
}

void UpdateCheck::scheduleAfterStart()
{
    startDelay.start();
}

void UpdateCheck::runScheduledCheck()
{
    startDelay.stop();
    const QDate today = clock();
    {
        AppSettings settings;
        if (!settings.updateEnabled())
            return;
        // The first scheduled check stores its cycle and its day and checks nothing yet. A
        // stored day outside the year (edited by hand) would hold the schedule back for
        // good; it counts as none.
        const std::optional<int> firstCycle = settings.hasUpdateCycle() ? std::nullopt : std::optional(int(EveryDay));
        const std::optional<int> lastCheck = settings.lastUpdateDay();
        const bool due = lastCheck
            && daysSince(*lastCheck, today) >= cycleLengthInDays(firstCycle.value_or(settings.updateCycle()), today);
        const std::optional<int> checkDay = lastCheck && !due ? std::nullopt : std::optional(today.dayOfYear());
        settings.setUpdateSchedule(firstCycle, checkDay);
        if (!due)
            return;
    } // written before the updater starts
    checkNow();
}

UpdateCheck::Result UpdateCheck::checkNow()
{
    const QStringList arguments = updaterArguments(AppSettings().updateHost());
    if (arguments.isEmpty())
        return Result::NoUpdateAddress;
    QDir().mkdir(updateDownloadFolder());
    launcher(platform::FixedFolder::workingDirectory().filePath(QStringLiteral("novup")), arguments);
    return Result::Started;
}

QString UpdateCheck::noUpdateAddressText()
{
    return tr("No update address is configured, so updates cannot be checked.");
}

QStringList UpdateCheck::updaterArguments(const QString &host)
{
    const QUrl information = makerAddress(host, QStringLiteral("/update/ts-converter.php"));
    const QUrl installer = makerAddress(host, QStringLiteral("/download/Velt-TS-Converter.exe"));
    if (information.isEmpty() || installer.isEmpty())
        return {};
    return {QStringLiteral("-p1"), information.toString(), QStringLiteral("-p2"), installer.toString(),
            QStringLiteral("-p3"), updateDownloadFolder(), QStringLiteral("-v"), programVersion()};
}

QDate UpdateCheck::systemToday()
{
    return QDate::currentDate();
}

void UpdateCheck::startDetached(const QString &program, const QStringList &arguments)
{
    QProcess::startDetached(program, arguments);
}

// A hand-edited cycle outside the three known ones counts as every day.
int UpdateCheck::cycleLengthInDays(int cycle, const QDate &today)
{
    switch (cycle) {
    case EveryWeek:
        return 7;
    case EveryMonth:
        return today.daysInMonth();
    default:
        return 1;
    }
}

// Days from the stored day of the year to today; a negative difference means
// the year has turned since then.
int UpdateCheck::daysSince(int lastDayOfYear, const QDate &today)
{
    const int difference = today.dayOfYear() - lastDayOfYear;
    if (difference >= 0)
        return difference;
    return difference + QDate(today.year() - 1, 1, 1).daysInYear();
}
