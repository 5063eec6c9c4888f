// Shows the main window with a number of listed jobs, leaves it idle, and
// reports the CPU time the process used while idle, scaled to one minute:
//   idlebench MEDIAFILE JOBS SECONDS
// prints "idle_cpu_ms_per_minute MS jobs N wakeups_per_second W".
// One job is added by dropping MEDIAFILE on the window; the others are copies
// of its row. Runs inside a scratch copy of the program folder (APP_DIR names
// the built one), with the skin loaded and the single-instance poll running
// as at start; the idle time is measured once the update check, run once
// some seconds after the start, is over.
#include "addfixture.h"
#include "idlewindow.h"
#include "shell/mainwindow.h"
#include "shell/singleapplication.h"
#include "shell/startup.h"
#include "shell/updatecheck.h"
#include "testmedia.h"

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
}

int main(int argc, char **argv)
{
    SingleApplication application(argc, argv, QStringLiteral("idlebench-%1").arg(QCoreApplication::applicationPid()));
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        std::fprintf(stderr, "usage: idlebench MEDIAFILE JOBS SECONDS\n");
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
