#pragma once
// A warning told without waiting for an answer: the window goes on with what
// it was doing.
#include <QString>

class QMainWindow;

// The box belongs to 'window' (titled as the window unless 'title' is given),
// so the window manager keeps it above the window. The window's boxes open
// one at a time, in the order they were told, each once the one before is
// answered. Told before the window is shown (at start), a box opens once the
// window is first exposed, where the window manager placed it: opened
// earlier, it could come up under the window, which it blocks, and centred
// over where the window was not yet.
void showWarning(QMainWindow *window, const QString &text, const QString &title = QString());
