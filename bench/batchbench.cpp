// Converts one file through the main window's batch, offscreen, and reports the
// wall time from Convert to the batch end and this process's own CPU time
// meanwhile. The encoder's ffmpeg command line is written to a file, its
// arguments separated by NUL characters, so that it can be run directly.
//   batchbench INPUT OUTPUT_FOLDER COMMAND_FILE
// Runs in the program folder (the working directory).
#include "batchfixture.h"
#include "jobs/batchscheduler.h"
#include "processcpu.h"
#include "shell/mainwindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPushButton>
#include <QTextStream>
#include <unistd.h>

namespace {

ParameterChoice h264Choice()
{
    ParameterChoice choice;
    choice.Vcodec = {"H.264/MPEG-4 AVC", 0};
    choice.VSize = {"Auto", 0};
    choice.VBitrate = {"800K", 3};
    choice.VframeRate = {"Auto", 0};
    choice.Acodec = {"MPEG-4 AAC", 1};
    choice.ABitrate = {"128K", 2};
    return choice;
}

void saveEncoderCommand(const QString &fileName)
{
    QFile cmdline(QString("/proc/%1/cmdline").arg(childProcessId()));
    QFile out(fileName);
    if (cmdline.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
        out.write(cmdline.readAll());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 4) {
        QTextStream(stderr) << "usage: batchbench INPUT OUTPUT_FOLDER COMMAND_FILE\n";
        return 2;
    }
    MainWindow window;
    auto *list = window.findChild<QTreeWidget *>("treeWidget");
    auto *scheduler = window.findChild<BatchScheduler *>();
    appendProbedJob(list, arguments.at(1), arguments.at(2), true, h264Choice());

    QEventLoop batch;
    BatchScheduler::BatchEnd end = BatchScheduler::BatchEnd::Stopped;
    QObject::connect(scheduler, &BatchScheduler::batchEnded, &batch, [&](BatchScheduler::BatchEnd how) {
        end = how;
        batch.quit();
    });
    bool commandSaved = false;
    QObject::connect(scheduler, &BatchScheduler::encoderOutput, &batch, [&] {
        if (!std::exchange(commandSaved, true))
            saveEncoderCommand(arguments.at(3));
    });

    QMetaObject::invokeMethod(&window, "checkTimer");
    QElapsedTimer wall;
    wall.start();
    const qint64 cpuAtStart = cpuMilliseconds();
    window.findChild<QPushButton *>("ConvertePushButton")->click();
    batch.exec();
    const qint64 cpuMs = cpuMilliseconds() - cpuAtStart;
    const qint64 wallMs = wall.elapsed();
    const QString state = JobRow::of(list->topLevelItem(0)).state();
    QTextStream(stdout) << "wall_ms " << wallMs << " cpu_ms " << cpuMs << " state " << state << '\n';
    return end == BatchScheduler::BatchEnd::Completed && state == "finished" ? 0 : 1;
}
