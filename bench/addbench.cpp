// Drops every file of a folder on the main window, offscreen, and reports the
// wall time of the add road and how many files became jobs or failed:
//   addbench FOLDER      prints "add_files_ms MS jobs N failed M"
// Runs inside a scratch copy of the program folder (APP_DIR names the built one).
#include "addfixture.h"
#include "shell/mainwindow.h"
#include "testmedia.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTreeWidget>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (application.arguments().size() != 2) {
        std::fprintf(stderr, "usage: addbench FOLDER\n");
        return 2;
    }
    QList<QUrl> urls;
    for (const QFileInfo &file : QDir(application.arguments().at(1)).entryInfoList(QDir::Files, QDir::Name))
        urls << QUrl::fromLocalFile(file.absoluteFilePath());

    ScratchProgramFolder programFolder;
    MainWindow window;
    ModalAnswers answers; // a failed file opens the report: note it and go on
    FailedFilesReport report;
    answers.then(readFailedFilesReport(report));
    QElapsedTimer clock;
    clock.start();
    dropUrls(&window, urls);
    const qint64 elapsedMs = clock.elapsed();
    const int jobs = window.findChild<QTreeWidget *>("treeWidget")->topLevelItemCount();
    std::printf("add_files_ms %lld jobs %d failed %lld\n", static_cast<long long>(elapsedMs), jobs,
                static_cast<long long>(report.paths.size()));
    return jobs == urls.size() ? 0 : 1;
}
