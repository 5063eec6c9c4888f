#include "editlauncher.h"

#include "editor/editlaunch.h"

#include <QTreeWidget>

EditLauncher::EditLauncher(const EditLauncherWidgets &widgets, std::function<bool()> converting)
    : widgets(widgets)
    , converting(std::move(converting))
{
}

// Each main control gets its own state back when the lock is released.
void EditLauncher::editCurrentJob(EditTab tab)
{
    emit aboutToEdit();
    QTreeWidgetItem *job = widgets.jobList->currentItem();
    if (!job || converting())
        return;
    editDialogLock.lock(widgets.mainControls, {});
    emit dialogOpened();

    const EditSession session = editJob(job, tab);
    emit logged(session.launchList.join('\n') + '\n');
    if (!session.result.isEmpty())
        emit logged(session.result + '\n');

    editDialogLock.release();
    widgets.jobList->setFocus(Qt::OtherFocusReason);
    emit dialogClosed();
}
