#pragma once
// Opening the edit dialog for the current job on its Crop, Trim or Effect tab.
// The main preview is torn down first (the dialog plays in its own engine),
// and the main controls are locked while the dialog runs.
#include "editor/launchlist.h"
#include "jobs/controllock.h"

#include <QList>
#include <QObject>
#include <functional>

class QTreeWidget;
class QWidget;

// The launcher's widgets in the window's form.
struct EditLauncherWidgets {
    QTreeWidget *jobList = nullptr;
    QList<QWidget *> mainControls; // locked while the dialog runs
};

class EditLauncher : public QObject {
    Q_OBJECT
public:
    // 'converting' tells whether a batch runs.
    EditLauncher(const EditLauncherWidgets &widgets, std::function<bool()> converting);

    // Jobs of a running batch are not edited.
    void editCurrentJob(EditTab tab);

signals:
    // Before anything else: the main preview is to go.
    void aboutToEdit();
    // The dialog opens, and has closed.
    void dialogOpened();
    void dialogClosed();
    // What the hidden log keeps of the dialog's launch and result.
    void logged(const QString &text);

private:
    EditLauncherWidgets widgets;
    std::function<bool()> converting;
    ControlLock editDialogLock; // the main controls while the dialog runs
};
