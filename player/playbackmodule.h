#pragma once
// Opens the playback module and creates an engine's media side with it. The
// dynamic loader keeps the module open for the rest of the process once it
// has been loaded; a later call finds it loaded.
#include "player/mediaplayback.h"

#include <QString>

#include <memory>

class QObject;

struct LoadedMediaPlayback {
    std::unique_ptr<MediaPlayback> playback; // none when the module could not be loaded
    QString failure;                         // then the loader's reason
};

LoadedMediaPlayback loadMediaPlayback(QObject &engine, PlayerHostState &host, PreviewRole role);
