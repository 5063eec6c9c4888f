/*
 * Connects the Crop, Trim and Effect buttons and their menu entries to one handler, which opens
 * the edit dialog for the current job on that tab. Around the editJob call the handler locks the
 * main controls, sends the launch list and result to the log through logged, and afterwards gives
 * focus back to the job list.
 */
#include "editlauncher.h"

#include "editor/editlaunch.h"

#include <QAbstractButton>
#include <QAction>
#include <QTreeWidget>

EditLauncher::EditLauncher(const EditLauncherWidgets &widgets, std::function<bool()> converting)
    : widgets(widgets)
    , converting(std::move(converting))
{
    connectOpener(widgets.crop, EditTab::Crop);
    connectOpener(widgets.trim, EditTab::Trim);
    connectOpener(widgets.effect, EditTab::Effect);
}

void EditLauncher::connectOpener(const EditOpener &opener, EditTab tab)
{
    connect(opener.button, &QAbstractButton::clicked, this, [this, tab] { editCurrentJob(tab); });
    connect(opener.menuEntry, &QAction::triggered, this, [this, tab] { editCurrentJob(tab); });
}

// Each main control gets its own state back when the lock is released.
void EditLauncher::editCurrentJob(EditTab tab)
{
    // This is emitted before the checks, so the preview goes even when no job is current or a
    // batch runs.
    emit aboutToEdit();
    QTreeWidgetItem *job = widgets.jobList->currentItem();
    if (!job || converting())
        return;
    editDialogLock.lock(widgets.mainControls, {});
    emit dialogOpened();

    const EditSession session = editJob(job, tab);
    emit logged(session.launchList.join('\n') + '\n');
    // The result gets a log line only when there is one.
    if (!session.result.isEmpty())
        emit logged(session.result + '\n');

    editDialogLock.release();
    widgets.jobList->setFocus(Qt::OtherFocusReason);
    emit dialogClosed();
}
