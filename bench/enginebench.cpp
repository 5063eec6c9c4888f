// Plays one clip through the main window's preview engine, headless, to its
// end, rendering every picture for the window's preview area as the window
// would paint it, and reports:
//   enginebench CLIP   prints "shown N dropped M offset_ms X cpu_ms C wall_ms W ahead_ms A behind_ms B
//                      hold_ms H last_pts_s P last_shown_s T first_shown_s F"
// (the longest a picture stood on show, the stamp of the last picture shown
// and when it came on show from the start, and when the first one did).
#include "player/previewengine.h"
#include "processcpu.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: enginebench CLIP\n");
        return 2;
    }
    PreviewEngine engine(PreviewRole::Main);
    engine.host().renderToImage = 1;
    // The main window's preview area.
    engine.setDisplayCanvasSize(QSize(395, 351));
    PlaybackStatistics last;
    QElapsedTimer wall;
    const long long cpuBefore = cpuMilliseconds();
    wall.start();
    // The steady clock, which the playback's wall time is too.
    const double startedAt = wall.msecsSinceReference() / 1000.0;
    engine.startPreview(QString::fromLocal8Bit(argv[1]));
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        last = engine.statistics();
        if (engine.host().endOfMedia || !engine.hasActivePlayer() || wall.elapsed() > 120000)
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
    return engine.host().endOfMedia ? 0 : 1;
}
