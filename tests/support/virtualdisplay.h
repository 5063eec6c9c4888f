#pragma once
// An X server of a test's own, for a program shown on a real display, and the
// tools that look at its windows and act on them.
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>

// The main window of a program and the boxes that belong to it, as X window
// identifiers.
struct ProgramWindows {
    QString window;
    QStringList boxes;
};

// Servers started at the same moment may be handed one display: a server is
// kept only when every socket of its display leads to it and it answers
// there, and another one is started otherwise. No window manager runs unless
// one is started.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;

    bool isValid() const { return name.size() > 1; }
    QString displayName() const { return name; }
    // Why no server could be had, with what each one tried said.
    QString failure() const { return failures.join('\n'); }

    // What 'program' with 'arguments' wrote, run against this display.
    QString run(const QString &program, const QStringList &arguments) const;

    // Starts a window manager (Openbox, with a home of its own) and waits
    // until it manages the display; empty then, else why not, with what the
    // window manager wrote.
    QString startWindowManager();

    // The program's shown windows (found by their class, as their titles may
    // not be Latin-1): the one that belongs to no other window, and those that
    // belong to it.
    ProgramWindows programWindows() const;
    QString windowTitle(const QString &window) const;
    // The window the window manager gave the focus to.
    QString activeWindow() const;
    // Where 'window' lies on the screen.
    QRect geometry(const QString &window) const;

    // From now on, the windows shown on the display are noted in their order
    // (the watch is up in a moment, well before a program started now shows
    // its main window).
    bool watchMaps();
    // The windows shown since watchMaps(), in the order they were shown.
    QStringList mappedWindows();

    // The shown windows named 'title' among the root's children, the highest
    // first (as they are stacked).
    QStringList shownWindows(const QString &title) const;
    // The window that 'window' belongs to, as the window manager is told; empty for none.
    QString transientFor(const QString &window) const;

private:
    // Starts a server and keeps its display when it is its own and answers;
    // notes why not otherwise.
    bool startServer();
    QProcessEnvironment environmentOnDisplay() const;

    QProcess server;
    QString name;
    QStringList failures;
    QProcess mapWatch;
    QProcess windowManager;
    QTemporaryDir windowManagerHome;
    QString mapped;
};
