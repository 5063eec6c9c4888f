#include "desktop.h"

#include "shell/settings.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace platform {

bool openFolder(const QString &folder)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

QString shutdownCommand()
{
    return AppSettings().value(SettingsKey::ShutdownCommand, defaultShutdownCommand()).toString();
}

bool shutDownComputer()
{
    QStringList arguments = QProcess::splitCommand(shutdownCommand());
    if (arguments.isEmpty())
        return false;
    const QString program = arguments.takeFirst();
    return QProcess::startDetached(program, arguments);
}

} // namespace platform
