// Shows the main window with a number of listed jobs, leaves it idle, and
// reports the CPU time the process used while idle, scaled to one minute:
//   idlebench MEDIAFILE JOBS SECONDS [played]
// prints "idle_cpu_ms_per_minute MS jobs N wakeups_per_second W".
// One job is added by dropping MEDIAFILE on the window; the others are copies
// of its row. With "played", the preview first plays the first job to its end
// (it then rests rewound and paused), and the window is measured after that. Runs inside a scratch copy of the program folder (APP_DIR names
// the built one), with the skin loaded and the single-instance poll running
// as at start; the idle time is measured once the update check, run once
// some seconds after the start, is over.
#include "addfixture.h"
#include "idlewindow.h"
#include "player/mainpreview.h"
#include "shell/mainwindow.h"
#include "shell/singleapplication.h"
#include "shell/startup.h"
#include "shell/updatecheck.h"
#include "testmedia.h"

#include <QAbstractButton>
#include <QTreeWidget>
#include <cstdio>

namespace {

void listJobs(MainWindow &window, const QString &mediaFile, int count)
{
    if (count == 0)
        return;
    dropUrls(&window, {QUrl::fromLocalFile(mediaFile)});
    auto *list = window.findChild<QTreeWidget *>("treeWidget");
    QTreeWidgetItem *first = list->topLevelItem(0);
    if (!first)
        qFatal("the media file did not become a job");
    for (int copy = 1; copy < count; ++copy)
        list->addTopLevelItem(first->clone());
}

// Plays the selected job's clip; it is over once the Play button shows again.
QAbstractButton *playSelectedJob(MainWindow &window)
{
    auto *list = window.findChild<QTreeWidget *>("treeWidget");
    list->setCurrentItem(list->topLevelItem(0));
    auto *play = window.findChild<QAbstractButton *>("PlayButton");
    play->click();
    return play;
}
} // namespace

int main(int argc, char **argv)
{
    SingleApplication application(argc, argv, QStringLiteral("idlebench-%1").arg(QCoreApplication::applicationPid()));
    const QStringList arguments = application.arguments();
    const bool played = arguments.size() == 5 && arguments.at(4) == QLatin1String("played");
    if (arguments.size() != 4 && !played) {
        std::fprintf(stderr, "usage: idlebench MEDIAFILE JOBS SECONDS [played]\n");
        return 2;
    }
    const int jobs = arguments.at(2).toInt();
    const int seconds = arguments.at(3).toInt();

    ScratchProgramFolder programFolder;
    registerFontSubstitutions();
    setSkin(application, QStringLiteral("skin.qss"));
    MainWindow window;
    window.show();
    listJobs(window, arguments.at(1), jobs);
    if (played && jobs == 0)
        qFatal("a playback needs a job");
    QAbstractButton *play = played ? playSelectedJob(window) : nullptr;

    // A clip of a few seconds has played to its end long before the measurement starts.
    QTimer::singleShot(UpdateCheck::delayAfterStartMs + idleSettleMs, [play, &window] {
        if (play && (!play->isVisible() || window.findChild<MainPreview *>()->isPlaying()))
            qFatal("the clip did not play to its end before the measurement");
    });
    // The window is left alone from after the update check it runs once, some seconds after its start.
    reportIdleCost(
        seconds,
        [&window](double cpuMsPerMinute, double wakeupsPerSecond) {
            std::printf("idle_cpu_ms_per_minute %.1f jobs %d wakeups_per_second %.1f\n", cpuMsPerMinute,
                        window.findChild<QTreeWidget *>("treeWidget")->topLevelItemCount(), wakeupsPerSecond);
        },
        UpdateCheck::delayAfterStartMs + idleSettleMs);
    return application.exec();
}
