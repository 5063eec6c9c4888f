/*
 * Reads a job row's choice, argument list and properties as one value and writes such a value
 * back. After a write, the row's Size and Output File texts follow the stored estimate and output
 * format, and a merge group's totals are recomputed.
 */
#include "jobchoices.h"

#include "jobcore/sizeestimate.h"
#include "jobs/jobrow.h"
#include "jobs/mergegroups.h"
#include "parameters/outputname.h"

#include <QTreeWidgetItem>

JobParameterValues jobParameterValues(const QTreeWidgetItem *job)
{
    const JobRow row = JobRow::of(job);
    return {row.parameterChoice(), row.arguments().toStringList(), row.properties()};
}

void storeJobParameterValues(QTreeWidgetItem *job, const JobParameterValues &values)
{
    JobRow row(job);
    row.setParameterChoice(values.choice);
    row.setArguments(JobArguments(values.arguments));
    row.setProperties(values.properties);
    job->setText(JobColumn::Size, estimatedSizeText(values.properties.estimatedSizeMB));
    // An empty output format leaves the shown name unchanged, because withOutputExtension returns
    // its input for an empty extension.
    job->setText(JobColumn::OutputFile,
                 withOutputExtension(job->text(JobColumn::OutputFile), values.properties.outputFormat));
    if (job->childCount() > 0) // a merge group: written over its members' lengths
        updateMergeGroupTotals(job);
}
