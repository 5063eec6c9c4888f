/*
 * Runs one modal edit of a job; the launch list is kept whether or not the dialog is accepted, and
 * the job changes only on acceptance.
 */
#include "editlaunch.h"

#include "editor/applyedit.h"
#include "editor/nextplayer.h"
#include "jobs/jobrow.h"

namespace {
// "640x480" as the probe wrote it; empty for a file without pictures.
QSize frameSizeOf(const QString &text)
{
    const QStringList sides = text.split('x');
    // Anything but exactly two parts gives an empty size; a part that is not a number reads as 0.
    return sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
}
}

EditSession editJob(QTreeWidgetItem *job, EditTab tab)
{
    const JobRow row = JobRow::of(job);
    const EditedJob edited = EditedJob::of(row);
    EditSession session;
    session.launchList = buildLaunchList(edited, tab);
    nextPlayer dialog;
    dialog.setSourceDetails(frameSizeOf(row.properties().sourceFrameSize), int(row.durationSeconds()));
    dialog.applyLaunch(edited, tab);
    if (dialog.exec() != QDialog::Accepted)
        return session;
    const EditResult edit = dialog.buildEditResult();
    session.result = edit.toString();
    applyEditResult(job, edit);
    return session;
}
