#pragma once
// Opens the playback module and creates an engine's media side with it. The
// dynamic loader keeps the module open for the rest of the process once it
// has been loaded; a later call finds it loaded.
//
// Loading the module and the media libraries it needs takes a while (long on a
// busy machine): a window that expects a playback soon has it loaded ahead, on
// a worker thread, so that its Play does not wait for it.
#include "player/mediaplayback.h"

#include <QString>

#include <future>
#include <memory>

class QObject;

struct LoadedMediaPlayback {
    std::unique_ptr<MediaPlayback> playback; // none when the module could not be loaded
    QString failure;                         // then the loader's reason
};

// The module's entry point once loaded: none when it could not be, with the loader's reason.
struct PlaybackModuleLoad {
    MediaPlaybackFactory create = nullptr;
    QString failure;
};

// Starts loading the module on a worker thread unless it is loaded or being
// loaded, and returns that load at once. Called in the GUI thread.
std::shared_future<PlaybackModuleLoad> preloadPlaybackModule();

// Creates the media side, waiting for a load in progress; a load that failed
// is tried again. Called in the GUI thread.
LoadedMediaPlayback loadMediaPlayback(QObject &engine, PlayerHostState &host, PreviewRole role);
