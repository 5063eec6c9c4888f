#include "desktop.h"

#include "settings/settings.h"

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
    return AppSettings().shutdownCommand();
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
