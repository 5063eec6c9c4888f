#pragma once
// The small progress dialog: counts the files being added, and counts down
// before the computer is shut down after a batch. Frameless and skinned; it
// cannot be dragged.
#include "widgets/skinneddialog.h"

#include <QString>
#include <QTimer>
#include <functional>

namespace Ui {
class openProgressForm;
}

class openProgress : public SkinnedDialog {
    Q_OBJECT
public:
    explicit openProgress(QWidget *parent = nullptr);
    ~openProgress() override;

    // Adding files.
    void setProgressValue(int value);
    void setProgressRange(int minimum, int maximum);
    void setFilePath(const QString &path);

    // Switches to the countdown: "Your system will shut down in 30 seconds."
    // counting down one step per interval; ShutDown or the end of the count
    // accepts the dialog, Cancel and the close button reject it.
    void startShutdownCountdown();
    void setCountdownStepInterval(int milliseconds);

    void applyLanguage();

private:
    void connectWidgets();
    void countDownOneStep();
    void shutDownNow();
    void cancelShutdown();
    void stopCountdownAndClose();
    void retranslateTitle();
    void showCountdownText();
    void leaveCountdown();

    QTimer countdownTimer;
    int countdownSeconds = 0;
    int countdownStepMs = 1000;
    Ui::openProgressForm *ui;
};

// Shows a fresh countdown dialog modally and runs 'shutdown' unless the user
// cancels it. Returns whether 'shutdown' ran.
bool runShutdownCountdown(const std::function<void()> &shutdown, int stepIntervalMs = 1000);
