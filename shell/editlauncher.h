#pragma once
// Opening the edit dialog for the current job on its Crop, Trim or Effect tab.
// The main preview is torn down first (the dialog plays in its own engine),
// and the main controls are locked while the dialog runs.
#include "editor/launchlist.h"
#include "jobs/controllock.h"

#include <QList>
#include <QObject>
#include <functional>

class QAbstractButton;
class QAction;
class QTreeWidget;
class QWidget;

// The launcher's widgets in the window's form.
// A tab's button and its Edit menu entry.
struct EditOpener {
    QAbstractButton *button = nullptr;
    QAction *menuEntry = nullptr;
};

struct EditLauncherWidgets {
    QTreeWidget *jobList = nullptr;
    QList<QWidget *> mainControls; // locked while the dialog runs
    EditOpener crop;
    EditOpener trim;
    EditOpener effect;
};

class EditLauncher : public QObject {
    Q_OBJECT
public:
    // 'converting' tells whether a batch runs.
    EditLauncher(const EditLauncherWidgets &widgets, std::function<bool()> converting);

signals:
    // Before anything else: the main preview is to go.
    void aboutToEdit();
    // The dialog opens, and has closed.
    void dialogOpened();
    void dialogClosed();
    // What the hidden log keeps of the dialog's launch and result.
    void logged(const QString &text);

private:
    void connectOpener(const EditOpener &opener, EditTab tab);
    // Jobs of a running batch are not edited.
    void editCurrentJob(EditTab tab);

    EditLauncherWidgets widgets;
    std::function<bool()> converting;
    ControlLock editDialogLock; // the main controls while the dialog runs
};
