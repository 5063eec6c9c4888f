// Offscreen driver of bench/settings_file.sh. Run in a folder holding a
// zozidezor.ini: reads the language 100 times as the program's actions do,
// each through a settings object of its own, then writes it 5 times, and
// prints the median milliseconds of a read and of a write.
#include "settings/settings.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <algorithm>
#include <vector>

namespace {
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

template <typename Use>
double medianMs(int rounds, Use use)
{
    std::vector<double> times;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        use(round);
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    return median(times);
}
}

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QElapsedTimer clock;
    clock.start();
    const int language = savedLanguage();
    const double firstRead = clock.nsecsElapsed() / 1e6;
    const double read = medianMs(100, [](int) { return savedLanguage(); });
    const double write = medianMs(3, [language](int round) { AppSettings().setLanguage(1 + (language + round) % 4); });
    const double readAfterWrite = medianMs(3, [language](int round) {
        AppSettings().setLanguage(1 + (language + round) % 4);
        QElapsedTimer readClock;
        readClock.start();
        savedLanguage();
        return readClock.nsecsElapsed();
    });
    QTextStream(stdout) << "first_read_ms " << firstRead << "\nread_median_ms " << read << "\nwrite_median_ms " << write
                        << "\nwrite_and_read_median_ms " << readAfterWrite << '\n';
    return 0;
}
