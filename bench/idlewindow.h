#pragma once
// Measures a process left alone: after a settling time, its CPU time and its
// main thread's wake-ups over a number of seconds of its running event loop.
#include "processcpu.h"

#include <QCoreApplication>
#include <QTimer>
#include <functional>
#include <memory>

constexpr int idleSettleMs = 3000;

// Once 'seconds' have passed after the settling time, calls 'report' with the
// CPU milliseconds per minute and the wake-ups per second, then quits.
inline void reportIdleCost(int seconds, std::function<void(double cpuMsPerMinute, double wakeupsPerSecond)> report,
                           int settleMs = idleSettleMs)
{
    auto start = std::make_shared<std::pair<long long, long long>>();
    QTimer::singleShot(settleMs, [start] { *start = {cpuMilliseconds(), mainThreadWaits()}; });
    QTimer::singleShot(settleMs + seconds * 1000, [start, seconds, report] {
        report(double(cpuMilliseconds() - start->first) * 60.0 / seconds,
               double(mainThreadWaits() - start->second) / seconds);
        QCoreApplication::quit();
    });
}
