/*
 * Turns a job's edits into the log's launch list. launchSettingsOf writes the ten settings in
 * their fixed order, and buildLaunchList wraps them with the marker, the file, the tab and the
 * watermark entries.
 */
#include "launchlist.h"

#include "effectvalues.h"
#include "jobs/jobrow.h"

namespace {
QStringList launchSettingsOf(const EditedJob &job)
{
    // Without a crop, the four sides come from a default JobCrop.
    const JobCrop crop = job.crop.value_or(JobCrop{});
    QStringList settings;
    for (int side : {crop.left, crop.top, crop.right, crop.bottom})
        settings << QString::number(side);
    const JobEffect &effect = job.filters.effect;
    settings << factorToSlider(effect.saturation) << offsetToSlider(effect.brightness)
             << factorToSlider(effect.contrast);
    if (job.trim) {
        const QString start = QString::fromStdString(job.trim->start);
        // The end is the start plus the duration in whole seconds: a start of "10" and a duration
        // of "25" give "35". Text that is not a number counts as 0.
        const int end = start.toInt() + QString::fromStdString(job.trim->duration).toInt();
        settings << start << QString::number(end);
    } else {
        settings << "0" << "-1";
    }
    settings << "20";
    return settings;
}
}

EditedJob EditedJob::of(const JobRow &row)
{
    return {row.crop(), row.trim(), row.filters(), row.watermarkSettings(), !row.arguments().contains(QStringLiteral("-vn"))};
}

QStringList buildLaunchList(const EditedJob &job, EditTab tab)
{
    QStringList list;
    list << "-fileNa" << job.filters.previewSource << launchSettingsOf(job) << QString::number(static_cast<int>(tab))
         << job.filters.watermarkImage << "-1";
    if (!job.watermarkSettings.isEmpty())
        list << job.watermarkSettings;
    return list;
}
