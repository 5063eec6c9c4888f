#include "player/positiondrag.h"

#include "player/previewengine.h"

bool PositionDrag::press()
{
    if (!engine.isRunning())
        return false;
    if (pausedBeforeDrag == -1)
        pausedBeforeDrag = engine.isPaused() ? 1 : 0;
    if (!engine.isPaused())
        engine.togglePause();
    return true;
}

void PositionDrag::sought()
{
    if (pausedBeforeDrag != 0 && !dragResumed) {
        engine.togglePause();
        dragResumed = true;
    }
}

bool PositionDrag::release()
{
    if (!engine.isRunning())
        return false;
    // A preview paused before the drag pauses again on the picture it landed on.
    if (dragResumed)
        engine.pauseAtSeekPicture();
    else
        engine.togglePause();
    forget();
    return true;
}

void PositionDrag::forget()
{
    pausedBeforeDrag = -1;
    dragResumed = false;
}
