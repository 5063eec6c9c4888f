#include "editlaunch.h"

#include "editor/nextplayer.h"
#include "jobs/jobrow.h"

EditSession editJob(QTreeWidgetItem *job, EditTab tab)
{
    const JobRow row = JobRow::of(job);
    EditSession session;
    session.launchList = buildLaunchList({row.arguments().toStringList(), row.filterValues(), row.watermarkSettings()}, tab);
    nextPlayer dialog;
    dialog.applyLaunch(EditLaunch::fromList(session.launchList));
    session.accepted = dialog.exec() == QDialog::Accepted;
    return session;
}
