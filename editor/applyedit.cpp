/*
 * Turns an accepted edit into its job's row: the argument list is rewritten first, then the
 * effect, the shown values, the output duration and the watermark follow, and any merge group's
 * totals are recomputed last.
 */
#include "applyedit.h"

#include "jobcore/jobedits.h"
#include "jobs/jobitem.h"
#include "jobs/jobrow.h"
#include "jobs/mergegroups.h"

#include <QTreeWidgetItem>

JobArguments argumentsWithEdit(JobArguments arguments, const EditResult &edit)
{
    if (const std::optional<JobCrop> crop = edit.crop())
        arguments = withCrop(arguments, *crop);
    // With no trim the old one is removed, so an edit back to the whole file drops an earlier
    // trim.
    if (const std::optional<TrimRange> trim = edit.trim())
        arguments.setTrim(*trim);
    else
        arguments.removeTrim();
    return arguments;
}

void applyEditResult(QTreeWidgetItem *job, const EditResult &edit)
{
    JobRow row(job);
    row.setArguments(argumentsWithEdit(row.arguments(), edit));
    row.setEffect(edit.effect());

    showWrittenValues(job);
    row.setOutputDuration(edit.duration > 0 ? edit.duration : row.durationSeconds());
    row.setWatermarkSettings(edit.watermark ? edit.watermark->toString() : QString());
    if (QTreeWidgetItem *group = job->parent())
        updateMergeGroupTotals(group);
}
