#include "applyedit.h"

#include "editor/effectvalues.h"
#include "jobcore/argumentsbuilder.h"
#include "jobs/jobitem.h"
#include "jobs/jobrow.h"
#include "jobs/mergegroups.h"

#include <QTreeWidgetItem>

JobArguments argumentsWithEdit(JobArguments arguments, const EditResult &edit)
{
    const auto text = [](auto number) { return QString::number(number).toStdString(); };
    if (edit.cropWidth > 0 && edit.cropHeight > 0)
        arguments.setCrop({text(edit.cropLeft), text(edit.cropTop), text(edit.cropRight), text(edit.cropBottom),
                           text(edit.cropWidth), text(edit.cropHeight)});
    if (edit.duration > 0)
        arguments.setTrim({text(edit.start), text(edit.duration)});
    else
        arguments.removeTrim();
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
    row.setOutputDuration(edit.duration > 0 ? edit.duration : row.durationSeconds());
    row.setWatermarkSettings(edit.watermark ? edit.watermark->toString() : QString());
    if (QTreeWidgetItem *group = job->parent())
        updateMergeGroupTotals(group);
}
