#include "applyedit.h"

#include "editor/effectvalues.h"
#include "jobcore/jobedits.h"
#include "jobs/jobitem.h"
#include "jobs/jobrow.h"
#include "jobs/mergegroups.h"

#include <QTreeWidgetItem>

JobArguments argumentsWithEdit(JobArguments arguments, const EditResult &edit)
{
    if (edit.cropWidth > 0 && edit.cropHeight > 0)
        arguments = withCrop(arguments, {edit.cropLeft, edit.cropTop, edit.cropRight, edit.cropBottom, edit.cropWidth,
                                         edit.cropHeight});
    if (edit.duration > 0)
        arguments.setTrim({std::to_string(edit.start), std::to_string(edit.duration)});
    else
        arguments.removeTrim();
    return arguments;
}

void applyEditResult(QTreeWidgetItem *job, const EditResult &edit)
{
    JobRow row(job);
    row.setArguments(argumentsWithEdit(row.arguments(), edit));
    row.setEffect({sliderToFactor(QString::number(edit.saturation)), sliderToOffset(QString::number(edit.brightness)),
                   sliderToFactor(QString::number(edit.contrast))});

    showWrittenValues(job);
    row.setOutputDuration(edit.duration > 0 ? edit.duration : row.durationSeconds());
    row.setWatermarkSettings(edit.watermark ? edit.watermark->toString() : QString());
    if (QTreeWidgetItem *group = job->parent())
        updateMergeGroupTotals(group);
}
