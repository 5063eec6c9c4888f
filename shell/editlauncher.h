#pragma once
// Opening the edit dialog for the current job on its Crop, Trim or Effect tab.
// The main preview is torn down first (the dialog plays in its own engine),
// and the main controls are locked while the dialog runs.
#include "editor/launchlist.h"
#include "jobs/controllock.h"

class BatchConversion;
class PreviewTransport;

namespace Ui {
class MainWindow;
}

class EditLauncher {
public:
    EditLauncher(Ui::MainWindow *form, PreviewTransport &preview, BatchConversion &conversion);

    // Jobs of a running batch are not edited.
    void editCurrentJob(EditTab tab);

private:
    void lockMainControls();

    Ui::MainWindow *ui;
    PreviewTransport &preview;
    BatchConversion &conversion;
    ControlLock editDialogLock; // the main controls while the dialog runs
};
