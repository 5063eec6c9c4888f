#pragma once
// A warning told without waiting for an answer: the window goes on with what
// it was doing.
class QMainWindow;
class QString;

void showWarning(QMainWindow *window, const QString &text);
