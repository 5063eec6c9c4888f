#include "applyedit.h"

#include "editor/effectvalues.h"
#include "jobs/core/argumentsbuilder.h"
#include "jobs/jobrow.h"
#include "jobs/mergegroups.h"

#include <QTreeWidgetItem>

namespace {
QString number(int value)
{
    return QString::number(value);
}
}

JobArguments argumentsWithEdit(JobArguments arguments, const EditResult &edit)
{
    if (edit.cropWidth > 0 && edit.cropHeight > 0)
        arguments.setCrop({number(edit.cropLeft), number(edit.cropTop), number(edit.cropRight), number(edit.cropBottom),
                           number(edit.cropWidth), number(edit.cropHeight)});
    if (edit.duration > 0)
        arguments.setTrim({number(edit.start), number(edit.duration)});
    return arguments;
}

void applyEditResult(QTreeWidgetItem *job, const EditResult &edit)
{
    JobRow row(job);
    row.setArguments(argumentsWithEdit(row.arguments(), edit));

    QStringList filters = row.filterValues();
    while (filters.size() < FilterValue::Count)
        filters << QString();
    filters[FilterValue::Saturation] = sliderToFactor(number(edit.saturation));
    filters[FilterValue::Brightness] = sliderToOffset(number(edit.brightness));
    filters[FilterValue::Contrast] = sliderToFactor(number(edit.contrast));
    row.setFilterValues(filters);

    if (edit.duration > 0)
        row.setOutputDuration(edit.duration);
    row.setWatermarkSettings(edit.watermark ? edit.watermark->toString() : QString());
    if (QTreeWidgetItem *group = job->parent())
        updateMergeGroupTotals(group);
}
