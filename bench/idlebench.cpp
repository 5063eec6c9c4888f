// Shows the main window with a number of listed jobs, leaves it idle, and
// reports the CPU time the process used while idle, scaled to one minute:
//   idlebench MEDIAFILE JOBS SECONDS    prints "idle_cpu_ms_per_minute MS jobs N"
// One job is added by dropping MEDIAFILE on the window; the others are copies
// of its row. Runs inside a scratch copy of the program folder (APP_DIR names
// the built one), with the skin loaded as at start.
#include "addfixture.h"
#include "processcpu.h"
#include "shell/mainwindow.h"
#include "shell/startup.h"
#include "testmedia.h"

#include <QApplication>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>

namespace {
constexpr int settleMs = 3000;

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
    QApplication application(argc, argv);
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

    long long startMs = 0;
    QTimer::singleShot(settleMs, [&] { startMs = cpuMilliseconds(); });
    QTimer::singleShot(settleMs + seconds * 1000, [&] {
        const double perMinute = double(cpuMilliseconds() - startMs) * 60.0 / seconds;
        std::printf("idle_cpu_ms_per_minute %.1f jobs %d\n", perMinute,
                    window.findChild<QTreeWidget *>("treeWidget")->topLevelItemCount());
        application.quit();
    });
    return application.exec();
}
