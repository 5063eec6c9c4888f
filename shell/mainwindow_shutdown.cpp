// The shutdown countdown after a batch.
#include "mainwindow.h"

#include "platform/desktop.h"
#include "settings/settings.h"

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
    const std::function<void()> shutDown = shutdownAction ? shutdownAction : [] { platform::shutDownComputer(); };
    runShutdownCountdown(shutDown, shutdownCountdownStepMs);
    disconnect(&shutdownTimer, &QTimer::timeout, this, &MainWindow::shutTimer);
}
