#include "player/mutebuttons.h"

#include "player/previewengine.h"

#include <QAbstractButton>
#include <QSlider>

void setMuted(const MuteButtons &buttons, PlayerHostState &host, bool muted)
{
    buttons.unMute->setEnabled(muted);
    buttons.unMute->setVisible(muted);
    buttons.mute->setEnabled(!muted);
    buttons.mute->setVisible(!muted);
    buttons.volume->setEnabled(!muted);
    host.playerVolume = muted ? 0 : buttons.volume->value();
}
