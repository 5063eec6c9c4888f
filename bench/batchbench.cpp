// Converts a file through the main window's batch, offscreen, as one job or
// as JOBS jobs of the same file, and reports the wall time from Convert to the
// batch end and this process's own CPU time meanwhile. The first job's ffmpeg
// command line (as the encoder runs it) is written to a file, its arguments separated by NUL
// characters, so that it can be run directly. The jobs write H.264 and AAC,
// or with "mp3" the sound alone as MP3.
//   batchbench INPUT OUTPUT_FOLDER COMMAND_FILE [JOBS [mp3]]
// Runs in the program folder (the working directory).
#include "batchfixture.h"
#include "jobs/batchscheduler.h"
#include "processcpu.h"
#include "processstate.h"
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
    choice.of(Parameter::Vcodec) = {"H.264/MPEG-4 AVC", 0};
    choice.of(Parameter::VSize) = {"Auto", 0};
    choice.of(Parameter::VBitrate) = {"800K", 3};
    choice.of(Parameter::VframeRate) = {"Auto", 0};
    choice.of(Parameter::Acodec) = {"MPEG-4 AAC", 1};
    choice.of(Parameter::ABitrate) = {"128K", 2};
    return choice;
}

ParameterChoice mp3Choice()
{
    ParameterChoice choice;
    choice.of(Parameter::Acodec) = {"mp3", 0};
    choice.of(Parameter::ASamplerate) = {"44100", 2};
    choice.of(Parameter::ABitrate) = {"128K", 2};
    choice.of(Parameter::AChannels) = {"Stereo", 1};
    return choice;
}

void saveEncoderCommand(const QString &fileName)
{
    QFile cmdline(QString("/proc/%1/cmdline").arg(childRunning(childProcessId(), "ffmpeg")));
    QFile out(fileName);
    if (cmdline.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly))
        out.write(cmdline.readAll());
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    const int jobCount = arguments.value(4, "1").toInt();
    const bool soundAlone = arguments.value(5) == "mp3";
    if (arguments.size() < 4 || arguments.size() > 6 || jobCount < 1) {
        QTextStream(stderr) << "usage: batchbench INPUT OUTPUT_FOLDER COMMAND_FILE [JOBS [mp3]]\n";
        return 2;
    }
    MainWindow window;
    auto *list = window.findChild<QTreeWidget *>("treeWidget");
    auto *scheduler = window.findChild<BatchScheduler *>();
    for (int job = 0; job < jobCount; ++job) {
        appendProbedJob(list, arguments.at(1), arguments.at(2), true, soundAlone ? mp3Choice() : h264Choice(),
                        soundAlone ? "MP3" : "AVI");
    }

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

    auto *convert = window.findChild<QPushButton *>("ConvertePushButton");
    while (!convert->isEnabled()) // until the idle poll has seen the checked jobs
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QElapsedTimer wall;
    wall.start();
    const qint64 cpuAtStart = cpuMilliseconds();
    convert->click();
    batch.exec();
    const qint64 cpuMs = cpuMilliseconds() - cpuAtStart;
    const qint64 wallMs = wall.elapsed();
    // Of all jobs, else of the first that did not finish.
    JobState state = JobState::Finished;
    for (int row = 0; row < list->topLevelItemCount() && state == JobState::Finished; ++row)
        state = JobRow::of(list->topLevelItem(row)).state();
    QTextStream(stdout) << "wall_ms " << wallMs << " cpu_ms " << cpuMs << " state "
                        << (state == JobState::Finished ? QStringLiteral("finished") : QStringLiteral("unfinished"))
                        << '\n';
    return end == BatchScheduler::BatchEnd::Completed && state == JobState::Finished ? 0 : 1;
}
