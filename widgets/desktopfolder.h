#pragma once
// Opening a folder in the desktop's file manager, through Qt Gui's desktop
// services (the layers below the widgets stay free of Qt Gui).
#include <QString>

// Shows the folder in the desktop's file manager; false when none took it.
bool openFolderInFileManager(const QString &folder);
