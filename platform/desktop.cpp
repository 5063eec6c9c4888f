#include "desktop.h"

#include "settings/settings.h"

#include <QProcess>
#include <memory>

namespace platform {
namespace {
ShutdownResult outcomeOnly(ShutdownResult::Outcome outcome)
{
    ShutdownResult result;
    result.outcome = outcome;
    return result;
}
}

QString shutdownCommand()
{
    return AppSettings().shutdownCommand();
}

ShutdownResult shutDownComputer()
{
    constexpr int commandWaitMs = 20000;
    QStringList arguments = QProcess::splitCommand(shutdownCommand());
    if (arguments.isEmpty())
        return outcomeOnly(ShutdownResult::Outcome::NoCommand);
    auto *command = new QProcess;
    command->start(arguments.takeFirst(), arguments);
    if (!command->waitForStarted()) {
        delete command;
        return outcomeOnly(ShutdownResult::Outcome::NotStarted);
    }
    if (!command->waitForFinished(commandWaitMs)) {
        QObject::connect(command, &QProcess::finished, command, &QObject::deleteLater);
        return outcomeOnly(ShutdownResult::Outcome::Requested);
    }
    const std::unique_ptr<QProcess> ended(command);
    if (ended->exitStatus() == QProcess::NormalExit && ended->exitCode() == 0)
        return outcomeOnly(ShutdownResult::Outcome::Requested);
    ShutdownResult failed = outcomeOnly(ShutdownResult::Outcome::Failed);
    failed.exitCode = ended->exitCode();
    failed.errorOutput = QString::fromLocal8Bit(ended->readAllStandardError()).trimmed();
    return failed;
}

} // namespace platform
