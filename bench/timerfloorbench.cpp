// The floor of an idle poll: a process that only wakes every 100 ms on a Qt
// timer, as the main window's idle poll does, and does nothing else:
//   timerfloorbench SECONDS    prints "idle_cpu_ms_per_minute MS wakeups_per_second W"
#include "idlewindow.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>

namespace {
constexpr int pollMs = 100;
}

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (application.arguments().size() != 2) {
        std::fprintf(stderr, "usage: timerfloorbench SECONDS\n");
        return 2;
    }
    const int seconds = application.arguments().at(1).toInt();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [] {});
    poll.start(pollMs);

    reportIdleCost(seconds, [](double cpuMsPerMinute, double wakeupsPerSecond) {
        std::printf("idle_cpu_ms_per_minute %.1f wakeups_per_second %.1f\n", cpuMsPerMinute, wakeupsPerSecond);
    });
    return application.exec();
}
