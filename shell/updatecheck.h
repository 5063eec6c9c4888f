#pragma once
// The update check: starts the updater `novup` from the program folder with the
// addresses of the maker's update information and installer, a download folder
// and the running version. It runs once per program run, shortly after start,
// when the automatic check is on and its cycle (day, week, month) has elapsed,
// and whenever the user asks for it. Without an update host nothing is started.
#include <QDate>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

class UpdateCheck : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<QDate()>;
    using Launcher = std::function<void(const QString &program, const QStringList &arguments)>;
    enum class Result { Started, NoUpdateAddress };

    static constexpr int delayAfterStartMs = 11000;

    explicit UpdateCheck(QObject *parent = nullptr, Clock clock = systemToday,
                         Launcher launcher = startDetached);

    // Arms the scheduled check, which then runs once, delayAfterStartMs later.
    void scheduleAfterStart();
    // The scheduled check: consults and advances the schedule in the settings
    // file and starts the updater when the cycle has elapsed.
    void runScheduledCheck();
    // The user's "Check update...": starts the updater whatever the schedule.
    Result checkNow();

    // The message for Result::NoUpdateAddress, in the current language.
    static QString noUpdateAddressText();
    // The updater's arguments for an update host; empty when the host is not usable.
    static QStringList updaterArguments(const QString &host);

private:
    static QDate systemToday();
    static void startDetached(const QString &program, const QStringList &arguments);
    static int cycleLengthInDays(int cycle, const QDate &today);
    static int daysSince(int lastDayOfYear, const QDate &today);

    Clock clock;
    Launcher launcher;
    QTimer startDelay;
};
