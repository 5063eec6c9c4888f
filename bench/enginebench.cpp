// Plays one clip through the main window's preview engine, headless, to its
// end, rendering every picture for the window's preview area as the window
// would paint it, and reports:
//   enginebench CLIP   prints "shown N dropped M offset_ms X cpu_ms C wall_ms W ahead_ms A behind_ms B
//                      hold_ms H last_pts_s P last_shown_s T first_shown_s F"
// (the longest a picture stood on show, the stamp of the last picture shown
// and when it came on show from the start, and when the first one did). The
// playback module is loaded before the start, as the main window has it
// loaded once a job is selected, and as ffplay's libraries are loaded before
// it starts.
// With "seeks", it plays the clip for a second and then seeks while playing,
// to 20 places that jump both ways, each once the picture at the place of the
// one before has stood 300 ms, and reports the time from each request to the
// first picture of its seek on show (the key picture before the place) and to
// the picture at the place; then it drags the position knob as the main
// window's slider does, over 20 places 40 ms apart, and reports the time
// from the last request to the picture at its place:
//   enginebench CLIP seeks   prints "seek_median_ms M seek_max_ms X exact_median_ms E exact_max_ms Y drag_ms D"
// and tells the places it seeks to, in percent of the clip:
//   enginebench seek-places  prints "P1 P2 ..."
// With "first", it starts the clip and reports, once its first picture is on
// show, how long that took from the start and how many bytes the process
// read meanwhile:
//   enginebench CLIP first   prints "first_ms F read_bytes B"
#include "player/playbackmodule.h"
#include "player/positiondrag.h"
#include "player/previewengine.h"
#include "processcpu.h"
#include "seekplaces.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int playedBeforeSeeksMs = 1000;
constexpr int restAfterSeekMs = 300;
constexpr int longestRunMs = 120000;

// Plays the clip to its end and prints its figures; false when it did not end.
bool playToTheEnd(QCoreApplication &application, PreviewEngine &engine, const QString &clip)
{
    PlaybackStatistics last;
    QElapsedTimer wall;
    const long long cpuBefore = cpuMilliseconds();
    wall.start();
    // The steady clock, which the playback's wall time is too.
    const double startedAt = wall.msecsSinceReference() / 1000.0;
    engine.startPreview(clip);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        last = engine.statistics();
        if (engine.host().endOfMedia || !engine.hasActivePlayer() || wall.elapsed() > longestRunMs)
            application.quit();
    });
    poll.start(50);
    application.exec();
    engine.stopMainPlayer();
    std::printf("shown %d dropped %d offset_ms %.1f cpu_ms %lld wall_ms %lld ahead_ms %.1f behind_ms %.1f "
                "hold_ms %.1f last_pts_s %.3f last_shown_s %.3f first_shown_s %.3f\n",
                last.picturesShown, last.picturesDropped, last.largestSoundOffset * 1000,
                cpuMilliseconds() - cpuBefore, static_cast<long long>(wall.elapsed()), last.largestAhead * 1000,
                last.largestBehind * 1000, last.longestHold * 1000, last.lastShownPts, last.lastShownAt - startedAt,
                last.firstShownAt - startedAt);
    return engine.host().endOfMedia;
}

int64_t placeMicroseconds(PreviewEngine &engine, int percent)
{
    return int64_t(percent / 100.0 * double(engine.durationMicroseconds()));
}

// Seeks while the clip plays, then drags the knob, and prints how long each
// seek took to show its first picture and the picture at its place, and the
// drag its last place's picture; false when one did not within the run's time.
bool timeSeeks(QCoreApplication &application, PreviewEngine &engine, const QString &clip)
{
    std::vector<double> firstLatencies, exactLatencies;
    double dragLatency = -1;
    QElapsedTimer sinceRequest;
    bool firstAwaited = false, exactAwaited = false, dragging = false;
    PositionDrag drag(engine);
    const auto await = [&] {
        sinceRequest.start();
        firstAwaited = exactAwaited = true;
    };
    const auto seek = [&] {
        engine.requestSeek(placeMicroseconds(engine, seekPercent(int(exactLatencies.size()))));
        await();
    };
    QTimer dragTimer;
    dragTimer.setInterval(dragStepMs);
    QObject::connect(&dragTimer, &QTimer::timeout, [&, step = 0]() mutable {
        engine.requestSeek(placeMicroseconds(engine, dragPercent(step)));
        drag.sought();
        if (++step < dragSteps)
            return;
        dragTimer.stop();
        drag.release();
        await();
    });
    const auto startDrag = [&] {
        dragging = true;
        drag.press();
        dragTimer.start();
    };
    // Told in the refresh that publishes it: the picture is on show from then on.
    QObject::connect(&engine, &PreviewEngine::pictureReady, [&] {
        const double elapsed = sinceRequest.nsecsElapsed() / 1e6;
        if (firstAwaited && engine.firstSeekPictureShown()) {
            firstAwaited = false;
            if (!dragging)
                firstLatencies.push_back(elapsed);
        }
        if (!exactAwaited || !engine.seekPictureShown())
            return;
        exactAwaited = false;
        if (dragging) {
            dragLatency = elapsed;
            application.quit();
            return;
        }
        exactLatencies.push_back(elapsed);
        if (int(exactLatencies.size()) == seekCount)
            QTimer::singleShot(restAfterSeekMs, startDrag);
        else
            QTimer::singleShot(restAfterSeekMs, seek);
    });
    QObject::connect(&engine, &PreviewEngine::pictureReady, [&, started = false]() mutable {
        if (!started && engine.hasOpenInput()) {
            started = true;
            QTimer::singleShot(playedBeforeSeeksMs, seek);
        }
    });
    QTimer::singleShot(longestRunMs, &application, &QCoreApplication::quit);
    engine.startPreview(clip);
    application.exec();
    engine.stopMainPlayer();
    if (dragLatency < 0)
        return false;
    std::printf("seek_median_ms %.1f seek_max_ms %.1f exact_median_ms %.1f exact_max_ms %.1f drag_ms %.1f\n",
                median(firstLatencies), *std::max_element(firstLatencies.begin(), firstLatencies.end()),
                median(exactLatencies), *std::max_element(exactLatencies.begin(), exactLatencies.end()), dragLatency);
    return true;
}

// Starts the clip and prints when its first picture came on show and what
// was read until then; false when none came within the run's time.
bool timeFirstPicture(QCoreApplication &application, PreviewEngine &engine, const QString &clip)
{
    double firstMs = -1;
    long long read = 0;
    QElapsedTimer wall;
    const long long readBefore = bytesRead();
    QObject::connect(&engine, &PreviewEngine::pictureReady, [&] {
        if (firstMs >= 0 || engine.host().previewImage.isNull())
            return;
        firstMs = wall.nsecsElapsed() / 1e6;
        read = bytesRead() - readBefore;
        application.quit();
    });
    QTimer::singleShot(longestRunMs, &application, &QCoreApplication::quit);
    wall.start();
    engine.startPreview(clip);
    application.exec();
    engine.stopMainPlayer();
    if (firstMs < 0)
        return false;
    std::printf("first_ms %.1f read_bytes %lld\n", firstMs, read);
    return true;
}

void printSeekPlaces()
{
    for (int seek = 0; seek < seekCount; ++seek)
        std::printf("%d ", seekPercent(seek));
    std::printf("\n");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "seek-places") == 0) {
        printSeekPlaces();
        return 0;
    }
    const bool seeks = argc == 3 && std::strcmp(argv[2], "seeks") == 0;
    const bool first = argc == 3 && std::strcmp(argv[2], "first") == 0;
    if (argc != 2 && !seeks && !first) {
        std::fprintf(stderr, "usage: enginebench CLIP [seeks | first] | enginebench seek-places\n");
        return 2;
    }
    PreviewEngine engine(PreviewRole::Main);
    preloadPlaybackModule().wait();
    engine.host().renderToImage = 1;
    // The main window's preview area.
    engine.setDisplayCanvasSize(QSize(395, 351));
    const QString clip = QString::fromLocal8Bit(argv[1]);
    bool done = false;
    if (seeks)
        done = timeSeeks(application, engine, clip);
    else if (first)
        done = timeFirstPicture(application, engine, clip);
    else
        done = playToTheEnd(application, engine, clip);
    return done ? 0 : 1;
}
