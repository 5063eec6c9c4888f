#include "shutdownafterbatch.h"

#include "openprogress.h"
#include "settings/settings.h"

#include <QMainWindow>
#include <QMessageBox>

namespace {
constexpr int shutdownArmDelayMs = 500;
}

ShutdownAfterBatch::ShutdownAfterBatch(QMainWindow *window)
    : window(window)
{
    armTimer.setSingleShot(true);
    QObject::connect(&armTimer, &QTimer::timeout, window, [this] { runCountdown(); });
}

void ShutdownAfterBatch::armAfterBatch()
{
    armTimer.stop();
    if (AppSettings().shutsDownAfterBatch())
        armTimer.start(shutdownArmDelayMs);
}

void ShutdownAfterBatch::runCountdown()
{
    armTimer.stop();
    const std::function<void()> shutDown =
        shutdownAction ? shutdownAction : [this] { reportFailure(platform::shutDownComputer()); };
    runShutdownCountdown(shutDown, countdownStepMs);
}

// A shutdown that did not happen is said, with what the command answered.
void ShutdownAfterBatch::reportFailure(const platform::ShutdownResult &result)
{
    using Outcome = platform::ShutdownResult::Outcome;
    const QString command = platform::shutdownCommand().trimmed();
    QString why;
    switch (result.outcome) {
    case Outcome::Requested:
        return;
    case Outcome::NoCommand:
        why = tr("No shutdown command is set.");
        break;
    case Outcome::NotStarted:
        why = tr("The shutdown command \"%1\" could not be started.").arg(command);
        break;
    case Outcome::Failed:
        why = tr("The shutdown command \"%1\" failed (exit code %2).").arg(command).arg(result.exitCode);
        if (!result.errorOutput.isEmpty())
            why += '\n' + result.errorOutput;
        break;
    }
    QMessageBox::warning(window, window->windowTitle(), tr("The computer was not shut down.") + '\n' + why);
}
