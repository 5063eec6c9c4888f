#include "applyedit.h"

#include "editor/effectvalues.h"
#include "jobs/core/argumentsbuilder.h"
#include "jobs/jobitem.h"
#include "jobs/jobrow.h"
#include "jobs/mergegroups.h"

#include <QTreeWidgetItem>

JobArguments argumentsWithEdit(JobArguments arguments, const EditResult &edit)
{
    if (edit.cropWidth > 0 && edit.cropHeight > 0)
        arguments.setCrop({QString::number(edit.cropLeft), QString::number(edit.cropTop),
                           QString::number(edit.cropRight), QString::number(edit.cropBottom),
                           QString::number(edit.cropWidth), QString::number(edit.cropHeight)});
    if (edit.duration > 0)
        arguments.setTrim({QString::number(edit.start), QString::number(edit.duration)});
    return arguments;
}

void applyEditResult(QTreeWidgetItem *job, const EditResult &edit)
{
    JobRow row(job);
    row.setArguments(argumentsWithEdit(row.arguments(), edit));

    QStringList filters = row.filterValues();
    while (filters.size() < FilterValue::Count)
        filters << QString();
    filters[FilterValue::Saturation] = sliderToFactor(QString::number(edit.saturation));
    filters[FilterValue::Brightness] = sliderToOffset(QString::number(edit.brightness));
    filters[FilterValue::Contrast] = sliderToFactor(QString::number(edit.contrast));
    row.setFilterValues(filters);

    showWrittenValues(job);
    if (edit.duration > 0)
        row.setOutputDuration(edit.duration);
    row.setWatermarkSettings(edit.watermark ? edit.watermark->toString() : QString());
    if (QTreeWidgetItem *group = job->parent())
        updateMergeGroupTotals(group);
}
