// The shutdown countdown after a batch.
#include "mainwindow.h"

#include "platform/desktop.h"
#include "settings/settings.h"

#include <QMessageBox>

namespace {
constexpr int shutdownArmDelayMs = 500;
}

void MainWindow::setShutdownAction(std::function<void()> action)
{
    shutdownAction = std::move(action);
}

void MainWindow::setShutdownCountdownStep(int milliseconds)
{
    shutdownCountdownStepMs = milliseconds;
}

bool MainWindow::isShutdownArmed() const
{
    return shutdownTimer.isActive();
}

// When the preference asks for it, the countdown opens shortly after the batch ended.
void MainWindow::armShutdownAfterBatch()
{
    shutdownTimer.stop();
    if (!AppSettings().shutsDownAfterBatch()) {
        disconnect(&shutdownTimer, &QTimer::timeout, this, &MainWindow::shutTimer);
        return;
    }
    connect(&shutdownTimer, &QTimer::timeout, this, &MainWindow::shutTimer, Qt::UniqueConnection);
    shutdownTimer.start(shutdownArmDelayMs);
}

// Counts down in a dialog of its own (the embedded progress dialog stays ready
// for adding files); unless the user cancels, the computer is shut down.
void MainWindow::shutTimer()
{
    shutdownTimer.stop();
    const std::function<void()> shutDown =
        shutdownAction ? shutdownAction : [this] { reportFailedShutdown(platform::shutDownComputer()); };
    runShutdownCountdown(shutDown, shutdownCountdownStepMs);
    disconnect(&shutdownTimer, &QTimer::timeout, this, &MainWindow::shutTimer);
}

// A shutdown that did not happen is said, with what the command answered.
void MainWindow::reportFailedShutdown(const platform::ShutdownResult &result)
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
    QMessageBox::warning(this, windowTitle(), tr("The computer was not shut down.") + '\n' + why);
}
