#pragma once
// A warning told without waiting for an answer: the window goes on with what
// it was doing.
#include <QString>

class QMainWindow;

// The box belongs to 'window' (titled as the window unless 'title' is given),
// so the window manager keeps it above the window. Told before the window is
// shown (at start), it opens once the window is on the screen: opened
// earlier, it could come up under the window, which it blocks.
void showWarning(QMainWindow *window, const QString &text, const QString &title = QString());
