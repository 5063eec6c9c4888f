#pragma once
// What the job list's selection change and the settings dialog ask of the main
// window's preview engine. The engine overrides these; until it does, nothing
// plays and the calls do nothing.
#include <QString>

class PreviewControl {
public:
    virtual ~PreviewControl() = default;
    // Ends a running playback; nothing when none runs.
    virtual void stopPlayback() {}
    // Gets ready to play 'inputPath' once the user presses Play.
    virtual void prepare(const QString &inputPath) { Q_UNUSED(inputPath); }
    // Pauses a running playback; true when it did, so that resume() toggles
    // the pause back (playback goes on where it stood).
    virtual bool pause() { return false; }
    virtual void resume() {}
};
