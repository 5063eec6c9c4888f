#pragma once
// The shutdown after a batch: when the preference asks for it, a countdown
// opens shortly after the batch ended, and unless the user cancels it the
// computer is shut down.
#include "platform/desktop.h"

#include <QCoreApplication>
#include <QTimer>
#include <functional>

class QMainWindow;

class ShutdownAfterBatch {
    Q_DECLARE_TR_FUNCTIONS(MainWindow)
public:
    explicit ShutdownAfterBatch(QMainWindow *window);

    // What runs once the countdown has run out or ShutDown was pressed (the
    // platform's shutdown command unless set), and the countdown's step (one
    // second unless set).
    void setAction(std::function<void()> action) { shutdownAction = std::move(action); }
    void setCountdownStep(int milliseconds) { countdownStepMs = milliseconds; }
    // True from the end of a batch that shuts down afterwards until its countdown opens.
    bool isArmed() const { return armTimer.isActive(); }

    void armAfterBatch();
    // A shutdown on its way is called off.
    void cancel() { armTimer.stop(); }
    // Counts down in a dialog of its own (the embedded progress dialog stays
    // ready for adding files).
    void runCountdown();

private:
    void reportFailure(const platform::ShutdownResult &result);

    QMainWindow *window;
    QTimer armTimer;
    std::function<void()> shutdownAction;
    int countdownStepMs = 1000;
};
