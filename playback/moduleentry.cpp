// The playback module's one entry point, which the preview engine looks up
// by its name once it has opened the module.
#include "playback/ffmpegmediaplayback.h"

#include <type_traits>

extern "C" __attribute__((visibility("default"))) MediaPlayback *createMediaPlayback(QObject &engine, PlayerHostState &host,
                                                                                       PreviewRole role)
{
    return new FfmpegMediaPlayback(engine, host, role);
}

static_assert(std::is_same_v<decltype(&createMediaPlayback), MediaPlaybackFactory>,
              "the entry point has the type the engine calls it with");

