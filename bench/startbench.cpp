// Starts a program and reports how long it takes until it maps a top-level
// window with exactly the given title, on the X display of $DISPLAY (a
// splash titled "Loading — TITLE" does not count):
//   startbench TITLE PROGRAM [ARGUMENT...]      prints "mapped_ms MS"
// The program is ended (SIGTERM) once that window is mapped and waited for.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr double giveUpMs = 30000;

double nowMs()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

std::string titleOf(Display *display, Window window)
{
    const Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    for (const Atom property : {netName, Atom(XA_WM_NAME)}) {
        XTextProperty text {};
        if (XGetTextProperty(display, window, &text, property) && text.value) {
            std::string title(reinterpret_cast<const char *>(text.value), text.nitems);
            XFree(text.value);
            return title;
        }
    }
    return std::string();
}

pid_t startProgram(char **argv)
{
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv);
        _exit(127);
    }
    return child;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: startbench TITLE PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startbench: no X display\n");
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);

    const double start = nowMs();
    const pid_t child = startProgram(argv + 2);
    double mappedMs = -1;
    int status = 0;
    pollfd connection {ConnectionNumber(display), POLLIN, 0};
    while (mappedMs < 0 && nowMs() - start < giveUpMs) {
        if (!XPending(display)) {
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "startbench: %s ended before its window was mapped\n", argv[2]);
                return 1;
            }
            poll(&connection, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && titleOf(display, event.xmap.window) == argv[1])
            mappedMs = nowMs() - start;
    }
    kill(child, SIGTERM);
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    if (mappedMs < 0) {
        std::fprintf(stderr, "startbench: no window \"%s\" within %.0f ms\n", argv[1], giveUpMs);
        return 1;
    }
    std::printf("mapped_ms %.1f\n", mappedMs);
    return 0;
}
