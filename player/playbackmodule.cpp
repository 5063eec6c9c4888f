#include "player/playbackmodule.h"

#include <dlfcn.h>

#include <system_error>

namespace {

// The load started ahead, in progress or done, until a playback takes it; only
// the GUI thread touches it.
std::shared_future<PlaybackModuleLoad> loadAhead;

QString loaderReason()
{
    return QString::fromLocal8Bit(dlerror());
}

PlaybackModuleLoad openPlaybackModule()
{
    // Opened from our own code, the module is looked for along the program's
    // run path, which leads to the folder it was installed in.
    void *module = dlopen(playbackModuleFileName, RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return {nullptr, loaderReason()};
    const auto create = reinterpret_cast<MediaPlaybackFactory>(dlsym(module, mediaPlaybackFactoryName));
    if (!create)
        return {nullptr, loaderReason()};
    return {create, QString()};
}

// The load ahead when there is one (it is waited for), else a load now. A load
// that failed is not kept: the next one asks the loader again.
PlaybackModuleLoad takeModuleLoad()
{
    if (!loadAhead.valid())
        return openPlaybackModule();
    PlaybackModuleLoad loaded = loadAhead.get();
    if (!loaded.create)
        loadAhead = {};
    return loaded;
}

} // namespace

std::shared_future<PlaybackModuleLoad> preloadPlaybackModule()
{
    if (!loadAhead.valid()) {
        try {
            loadAhead = std::async(std::launch::async, openPlaybackModule).share();
        } catch (const std::system_error &) {
            // Without a worker, the module is loaded when it is waited for.
            loadAhead = std::async(std::launch::deferred, openPlaybackModule).share();
        }
    }
    return loadAhead;
}

LoadedMediaPlayback loadMediaPlayback(QObject &engine, PlayerHostState &host, PreviewRole role)
{
    const PlaybackModuleLoad loaded = takeModuleLoad();
    if (!loaded.create)
        return {nullptr, loaded.failure};
    return {std::unique_ptr<MediaPlayback>(loaded.create(engine, host, role)), QString()};
}
