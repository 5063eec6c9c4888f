// Offscreen driver of bench/settings_scenario.sh: in the working directory (a
// program folder with its zozidezor.ini) it makes the main window, adds
// FOLDER through the Add folder dialog and converts what was added, and
// prints the milliseconds of each step a user waits through:
//   settingsscenariobench FOLDER
//   prints "start_ms N add_folder_ms N convert_ms N jobs N" (convert: from the
//   Convert button to the encoder's start; the batch is then waited for)
#include "addfixture.h"
#include "jobs/batchscheduler.h"
#include "shell/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTextStream>
#include <QTreeWidget>
#include <functional>
#include <memory>

namespace {
qint64 timed(const std::function<void()> &step)
{
    QElapsedTimer clock;
    clock.start();
    step();
    return clock.elapsed();
}
}

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (application.arguments().size() != 2) {
        QTextStream(stderr) << "usage: settingsscenariobench FOLDER\n";
        return 2;
    }
    std::unique_ptr<MainWindow> window;
    const qint64 startMs = timed([&window] {
        window = std::make_unique<MainWindow>();
        window->show();
        QCoreApplication::processEvents();
    });

    ModalAnswers answers;
    answers.then(chooseInFileDialog(application.arguments().at(1)));
    const qint64 addMs = timed([&window] { window->findChild<QAction *>("openFolderAction")->trigger(); });
    const int jobs = window->findChild<QTreeWidget *>("treeWidget")->topLevelItemCount();

    auto *scheduler = window->findChild<BatchScheduler *>();
    QEventLoop waiting;
    QObject::connect(scheduler, &BatchScheduler::commandStarted, &waiting, &QEventLoop::quit);
    auto *convert = window->findChild<QPushButton *>("ConvertePushButton");
    while (!convert->isEnabled()) // until the idle poll has seen the added jobs
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const qint64 convertMs = timed([&] {
        convert->click();
        waiting.exec();
    });
    QObject::disconnect(scheduler, &BatchScheduler::commandStarted, &waiting, &QEventLoop::quit);
    QObject::connect(scheduler, &BatchScheduler::batchEnded, &waiting, &QEventLoop::quit);
    waiting.exec();

    QTextStream(stdout) << "start_ms " << startMs << " add_folder_ms " << addMs << " convert_ms " << convertMs
                        << " jobs " << jobs << '\n';
    return jobs > 0 ? 0 : 1;
}
