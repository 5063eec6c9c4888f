#include "virtualdisplay.h"
#include "deadline.h"

#include <QRegularExpression>
#include <QtCore/qtestsupport_core.h>
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// How many servers are tried before a test goes without a display.
constexpr int serverAttempts = 5;

// The process that serves the local socket at 'address' (a path, or an
// abstract name when it starts with a zero byte); 0 when none takes a
// connection there.
qint64 socketServer(const QByteArray &address)
{
    sockaddr_un socketAddress{};
    socketAddress.sun_family = AF_UNIX;
    if (size_t(address.size()) >= sizeof socketAddress.sun_path)
        return 0;
    std::memcpy(socketAddress.sun_path, address.constData(), size_t(address.size()));
    const int connection = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (connection < 0)
        return 0;
    ucred credentials{};
    socklen_t length = sizeof credentials;
    const auto addressLength = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(address.size()));
    const bool connected = ::connect(connection, reinterpret_cast<const sockaddr *>(&socketAddress), addressLength) == 0
        && getsockopt(connection, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0;
    ::close(connection);
    return connected ? credentials.pid : 0;
}

// Why the local display 'number' is not served by 'server' alone: a client
// may reach it through its socket file and through its abstract name, and
// each that takes a connection must lead to 'server'. Empty when it is its own.
QString whyNotServedBy(qint64 server, const QString &number)
{
    const QByteArray socketFile = "/tmp/.X11-unix/X" + number.toLatin1();
    qint64 served = 0;
    for (const QByteArray &address : {QByteArray(1, '\0') + socketFile, socketFile}) {
        const qint64 serving = socketServer(address);
        if (serving != 0 && serving != server)
            return QStringLiteral("its socket %1 is served by process %2, not by the server started (%3)")
                .arg(QString::fromLatin1(address).replace(QChar(0), QChar('@')))
                .arg(serving)
                .arg(server);
        served = std::max(served, serving);
    }
    return served == 0 ? QStringLiteral("no socket of it takes a connection") : QString();
}
}

VirtualDisplay::VirtualDisplay()
{
    for (int attempt = 0; attempt < serverAttempts; ++attempt) {
        if (startServer())
            return;
    }
}

VirtualDisplay::~VirtualDisplay()
{
    for (QProcess *process : {&mapWatch, &windowManager, &server}) {
        process->terminate();
        process->waitForFinished(deadlineMs);
    }
}

bool VirtualDisplay::startServer()
{
    // Without -noreset the server starts anew whenever its last client has
    // gone, and a client that comes meanwhile is turned away.
    server.start("sh", {"-c", "exec Xvfb -displayfd 3 -noreset -screen 0 1366x768x24 -nolisten tcp 3>&1"});
    const QString number = server.waitForReadyRead(deadlineMs) ? QString::fromLatin1(server.readLine()).trimmed() : QString();
    QString why = number.isEmpty() ? QStringLiteral("the server named no display") : whyNotServedBy(server.processId(), number);
    if (why.isEmpty() && server.state() != QProcess::Running)
        why = QStringLiteral("the server ended");
    if (why.isEmpty()) {
        name = ':' + number;
        if (run("xdpyinfo", {}).contains("name of display:"))
            return true;
        name.clear();
        why = QStringLiteral("it does not answer");
    }
    server.terminate();
    server.waitForFinished(deadlineMs);
    failures << QStringLiteral("display :%1: %2; the server wrote:\n%3")
                    .arg(number, why, QString::fromLocal8Bit(server.readAllStandardError()));
    return false;
}

QProcessEnvironment VirtualDisplay::environmentOnDisplay() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", name);
    return environment;
}

QString VirtualDisplay::run(const QString &program, const QStringList &arguments) const
{
    QProcess tool;
    tool.setProcessEnvironment(environmentOnDisplay());
    tool.start(program, arguments);
    tool.waitForFinished(deadlineMs);
    return QString::fromLocal8Bit(tool.readAllStandardOutput());
}

QString VirtualDisplay::startWindowManager()
{
    QProcessEnvironment environment = environmentOnDisplay();
    environment.insert("HOME", windowManagerHome.path());
    windowManager.setProcessEnvironment(environment);
    windowManager.setProcessChannelMode(QProcess::MergedChannels);
    windowManager.start("openbox", {"--sm-disable"});
    if (windowManager.waitForStarted(deadlineMs) && QTest::qWaitFor([this] {
            return run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id #");
        }, deadlineMs))
        return QString();
    const QString state = windowManager.state() == QProcess::NotRunning
        ? QStringLiteral("it ended with exit code %1").arg(windowManager.exitCode())
        : QStringLiteral("it runs");
    return QStringLiteral("The window manager does not manage display %1 (%2); it wrote:\n%3\nThe server wrote:\n%4")
        .arg(name, state, QString::fromLocal8Bit(windowManager.readAll()),
             QString::fromLocal8Bit(server.readAllStandardError()));
}

ProgramWindows VirtualDisplay::programWindows() const
{
    ProgramWindows found;
    QStringList belonging;
    for (const QString &shown : run("xdotool", {"search", "--onlyvisible", "--classname", "^veltconverter$"})
                                    .split('\n', Qt::SkipEmptyParts)) {
        const QString window = QStringLiteral("0x%1").arg(shown.toULongLong(), 0, 16);
        const QString owner = transientFor(window);
        if (owner.isEmpty())
            found.window = window;
        else
            belonging << window + ' ' + owner;
    }
    for (const QString &box : std::as_const(belonging)) {
        if (box.section(' ', 1) == found.window)
            found.boxes << box.section(' ', 0, 0);
    }
    return found;
}

QString VirtualDisplay::windowTitle(const QString &window) const
{
    static const QRegularExpression title("= \"(.*)\"");
    return title.match(run("xprop", {"-id", window, "_NET_WM_NAME"})).captured(1);
}

QString VirtualDisplay::activeWindow() const
{
    static const QRegularExpression active("window id # (0x[0-9a-f]+)");
    return active.match(run("xprop", {"-root", "_NET_ACTIVE_WINDOW"})).captured(1);
}

QRect VirtualDisplay::geometry(const QString &window) const
{
    const QString info = run("xwininfo", {"-id", window});
    const auto value = [&info](const char *label) {
        static const QRegularExpression number(":\\s*(-?\\d+)");
        const qsizetype at = info.indexOf(QLatin1String(label));
        return at < 0 ? -1 : number.match(info, at).captured(1).toInt();
    };
    return QRect(value("Absolute upper-left X"), value("Absolute upper-left Y"), value("Width"), value("Height"));
}

bool VirtualDisplay::watchMaps()
{
    mapWatch.setProcessEnvironment(environmentOnDisplay());
    mapWatch.start("stdbuf", {"-oL", "xev", "-root", "-event", "substructure"});
    return mapWatch.waitForStarted(deadlineMs);
}

QStringList VirtualDisplay::mappedWindows()
{
    mapped += QString::fromLocal8Bit(mapWatch.readAllStandardOutput());
    static const QRegularExpression map(R"re(MapNotify event[^\n]*\n\s*event 0x[0-9a-f]+, window (0x[0-9a-f]+))re");
    QStringList windows;
    for (QRegularExpressionMatchIterator found = map.globalMatch(mapped); found.hasNext();)
        windows << found.next().captured(1);
    return windows;
}

QStringList VirtualDisplay::shownWindows(const QString &title) const
{
    QStringList shown;
    static const QRegularExpression child(R"re(^\s+(0x[0-9a-f]+) "(.*)":)re");
    for (const QString &line : run("xwininfo", {"-root", "-children"}).split('\n')) {
        const QRegularExpressionMatch match = child.match(line);
        if (match.hasMatch() && match.captured(2) == title
            && run("xwininfo", {"-id", match.captured(1)}).contains("IsViewable"))
            shown << match.captured(1);
    }
    return shown;
}

QString VirtualDisplay::transientFor(const QString &window) const
{
    static const QRegularExpression owner("window id # (0x[0-9a-f]+)");
    return owner.match(run("xprop", {"-id", window, "WM_TRANSIENT_FOR"})).captured(1);
}
