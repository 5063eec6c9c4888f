#include "player/playbackmodule.h"

#include <dlfcn.h>

namespace {

QString loaderReason()
{
    return QString::fromLocal8Bit(dlerror());
}

} // namespace

LoadedMediaPlayback loadMediaPlayback(QObject &engine, PlayerHostState &host, PreviewRole role)
{
    // Opened from our own code, the module is looked for along the program's
    // run path, which leads to the folder it was installed in.
    void *module = dlopen(playbackModuleFileName, RTLD_NOW | RTLD_LOCAL);
    if (!module)
        return {nullptr, loaderReason()};
    const auto create = reinterpret_cast<MediaPlaybackFactory>(dlsym(module, mediaPlaybackFactoryName));
    if (!create)
        return {nullptr, loaderReason()};
    return {std::unique_ptr<MediaPlayback>(create(engine, host, role)), QString()};
}
