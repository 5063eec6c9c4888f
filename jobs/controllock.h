#pragma once
// Holds a set of controls disabled for a while (a running batch) and gives each
// back the enabled state it had before.
#include <QAction>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QWidget>

class ControlLock {
public:
    // Remembers the state of each control and disables it. Null entries are
    // left out. Locking again first releases what is held.
    void lock(const QList<QWidget *> &widgets, const QList<QAction *> &actions);
    // Restores every control that still exists; does nothing when nothing is held.
    void release();

private:
    QList<QPair<QPointer<QWidget>, bool>> widgetStates;
    QList<QPair<QPointer<QAction>, bool>> actionStates;
};
