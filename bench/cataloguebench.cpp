// Offscreen driver of bench/catalogue.sh. Run in a program folder holding the
// shipped "profiles" and "images".
//   cataloguebench time    the catalogue loaded in four languages, then 100
//                          choosers made as a selection change makes them; and,
//                          as the reference, 100 full reads of the catalogue files
//   cataloguebench choosers  only the choosers (for counting the files opened)
#include "catalogue/cataloguefiles.h"
#include "catalogue/combobox.h"
#include "catalogue/programfolders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTextStream>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace {
const char *const languages[] = {"en", "de", "fr", "ja"};
constexpr int rounds = 100;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A chooser as the selection change makes one for the job's row: built with
// the row's cell as parent, its search line hidden, its catalogue loaded;
// the previous one is freed.
std::vector<double> makeChoosers(QWidget &cell)
{
    std::vector<double> times;
    ComboBox *previous = nullptr;
    for (int round = 0; round < rounds; ++round) {
        QElapsedTimer clock;
        clock.start();
        auto *chooser = new ComboBox(&cell);
        chooser->hideWidget();
        chooser->loadCatalogue(languages[round % 4]);
        delete previous;
        previous = chooser;
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    delete previous;
    return times;
}
}

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("time");
    QTextStream out(stdout);
    QWidget cell;

    QElapsedTimer clock;
    clock.start();
    for (const char *language : languages) {
        ComboBox chooser;
        chooser.loadCatalogue(language);
    }
    out << "four_languages_ms " << clock.nsecsElapsed() / 1e6 << '\n';

    out << "chooser_median_ms " << median(makeChoosers(cell)) << '\n';
    if (mode == QLatin1String("choosers"))
        return 0;

    std::vector<double> reads;
    for (int round = 0; round < rounds; ++round) {
        clock.restart();
        const CatalogueFiles files = readCatalogueFiles(profilesFolder());
        reads.push_back(clock.nsecsElapsed() / 1e6);
        if (files.profiles.isEmpty())
            return 1;
    }
    out << "full_read_median_ms " << median(reads) << '\n';
    return 0;
}
