// Plays one clip in the offscreen main window's preview, painting included,
// and reports the process's CPU time over the whole clip, and over 5 s of the
// window left alone before the clip played and after it ended (rewound and
// paused); then plays it again and times 20 seeks with the position slider,
// each from the slider's release to the first paint of the preview area that
// shows the picture of the seek; then times 10 selection changes from the
// playing clip to a second job (the window's answer: the selection handler's
// return to the event loop), and as many without a preview:
//   previewbench CLIP OTHER   prints "cpu_ms C wall_ms W shown N dropped M seek_median_ms S seek_max_ms X
//                             idle_before_ms B idle_after_end_ms A switch_median_ms M switch_max_ms Y
//                             switch_without_preview_median_ms Z"
// Runs inside a scratch copy of the program folder (APP_DIR names the built one).
#include "addfixture.h"
#include "player/mainpreview.h"
#include "processcpu.h"
#include "seekplaces.h"
#include "shell/mainwindow.h"
#include "testmedia.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSlider>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int seekTimeoutMs = 3000;
constexpr int restMs = 5000;
constexpr int switchCount = 10;

// Serves events until 'done' holds (checked every 10 ms) or 'limitMs' has
// passed; false on the limit.
bool serveUntil(const std::function<bool()> &done, int limitMs)
{
    QElapsedTimer timer;
    timer.start();
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, [&] {
        if (done() || timer.elapsed() > limitMs)
            loop.quit();
    });
    check.start(10);
    if (!done())
        loop.exec();
    return done();
}

void serveFor(int ms)
{
    serveUntil([] { return false; }, ms);
}

// Times the first paint of the preview area once the seek's picture is out,
// from the slider's release.
class SeekPaintWatch : public QObject {
public:
    explicit SeekPaintWatch(const PreviewEngine &engine) : engine(engine) {}
    void released()
    {
        latencyMs = -1;
        sinceRelease.start();
    }
    bool painted() const { return latencyMs >= 0; }
    double latencyMs = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !painted() && engine.seekPictureShown())
            latencyMs = sinceRelease.nsecsElapsed() / 1e6;
        return false;
    }

private:
    const PreviewEngine &engine;
    QElapsedTimer sinceRelease;
};

// The process's CPU time while the window is left alone for 'ms'.
long long restingCpu(int ms)
{
    const long long before = cpuMilliseconds();
    serveFor(ms);
    return cpuMilliseconds() - before;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: previewbench CLIP OTHER\n");
        return 2;
    }
    ScratchProgramFolder programFolder;
    MainWindow window;
    window.show();
    dropUrls(&window, {QUrl::fromLocalFile(QString::fromLocal8Bit(argv[1])),
                       QUrl::fromLocalFile(QString::fromLocal8Bit(argv[2]))});
    auto *list = window.findChild<QTreeWidget *>("treeWidget");
    if (list->topLevelItemCount() != 2)
        qFatal("the clips did not become jobs");
    list->setCurrentItem(list->topLevelItem(0));
    auto *play = window.findChild<QAbstractButton *>("PlayButton");
    QWidget *movieArea = window.findChild<QWidget *>("MovieWidget");
    auto *position = window.findChild<QSlider *>("horizontalSlider");
    PreviewEngine &engine = window.findChild<MainPreview *>()->engine();

    const long long idleBefore = restingCpu(restMs);

    // The whole clip: the preview rewinds and shows Play again at its end.
    QElapsedTimer wall;
    const long long cpuBefore = cpuMilliseconds();
    wall.start();
    play->click();
    PlaybackStatistics last;
    const bool ended = serveUntil([&] {
        if (!play->isVisible())
            last = engine.statistics();
        return play->isVisible();
    }, 120000);
    const long long cpu = cpuMilliseconds() - cpuBefore;
    const long long wallMs = wall.elapsed();
    if (!ended)
        qFatal("the clip did not play to its end");
    const long long idleAfterEnd = restingCpu(restMs);

    // Seeks while playing, spread over the clip in an order that jumps both ways.
    play->click();
    serveFor(1000);
    SeekPaintWatch watch(engine);
    movieArea->installEventFilter(&watch);
    std::vector<double> latencies;
    for (int seek = 0; seek < seekCount; ++seek) {
        const int percent = seekPercent(seek);
        position->setSliderDown(true);
        position->setSliderPosition(percent);
        watch.released();
        position->setSliderDown(false);
        if (!serveUntil([&] { return watch.painted(); }, seekTimeoutMs))
            watch.latencyMs = seekTimeoutMs;
        latencies.push_back(watch.latencyMs);
        serveFor(300);
    }
    movieArea->removeEventFilter(&watch);

    // From the clip to the other job, with the clip playing and without a
    // preview: the difference is what the preview's teardown costs the window.
    const auto timedSwitch = [&] {
        QElapsedTimer answer;
        answer.start();
        list->setCurrentItem(list->topLevelItem(1));
        const double ms = answer.nsecsElapsed() / 1e6;
        serveFor(100);
        return ms;
    };
    std::vector<double> switches, switchesWithoutPreview;
    for (int change = 0; change < switchCount; ++change) {
        list->setCurrentItem(list->topLevelItem(0));
        play->click();
        serveFor(700);
        switches.push_back(timedSwitch());
        list->setCurrentItem(list->topLevelItem(0));
        serveFor(100);
        switchesWithoutPreview.push_back(timedSwitch());
    }
    window.close();

    std::printf("cpu_ms %lld wall_ms %lld shown %d dropped %d seek_median_ms %.1f seek_max_ms %.1f "
                "idle_before_ms %lld idle_after_end_ms %lld switch_median_ms %.1f switch_max_ms %.1f "
                "switch_without_preview_median_ms %.1f\n",
                cpu, wallMs, last.picturesShown, last.picturesDropped, median(latencies),
                *std::max_element(latencies.begin(), latencies.end()), idleBefore, idleAfterEnd, median(switches),
                *std::max_element(switches.begin(), switches.end()), median(switchesWithoutPreview));
    return 0;
}
