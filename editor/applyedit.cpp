#include "applyedit.h"

#include "editor/effectvalues.h"
#include "jobs/jobrow.h"

namespace {
enum FilterValue { Saturation = 0, Brightness = 1, Contrast = 2, Count = 6 };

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
    while (filters.size() < Count)
        filters << QString();
    filters[Saturation] = sliderToFactor(number(edit.saturation));
    filters[Brightness] = sliderToOffset(number(edit.brightness));
    filters[Contrast] = sliderToFactor(number(edit.contrast));
    row.setFilterValues(filters);

    if (edit.duration > 0)
        row.setOutputDuration(edit.duration);
    row.setWatermarkSettings(edit.watermark ? edit.watermark->toString() : QString());
}
