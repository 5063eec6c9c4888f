#pragma once
// What the job list's selection change asks of the main window's preview
// engine. The engine overrides these; until it does, nothing plays and both
// calls do nothing.
#include <QString>

class SelectionPreview {
public:
    virtual ~SelectionPreview() = default;
    // Ends a running playback; nothing when none runs.
    virtual void stopPlayback() {}
    // Gets ready to play 'inputPath' once the user presses Play.
    virtual void prepare(const QString &inputPath) { Q_UNUSED(inputPath); }
};
