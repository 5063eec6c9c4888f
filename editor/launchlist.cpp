#include "launchlist.h"

#include "effectvalues.h"
#include "jobcore/argumentsbuilder.h"

namespace {
// The option's value, or `fallback` when the list lacks the option.
QString valueOr(const JobArguments &arguments, const QString &option, const QString &fallback)
{
    return arguments.contains(option) ? arguments.value(option) : fallback;
}

QStringList launchSettingsOf(const EditedJob &job)
{
    QStringList settings;
    for (const char *key : {"-cropleft", "-croptop", "-cropright", "-cropbottom"})
        settings << valueOr(job.arguments, key, "0");
    const QStringList &filters = job.filterValues;
    settings << factorToSlider(filters.value(FilterValue::Saturation, "1"))
             << offsetToSlider(filters.value(FilterValue::Brightness, "0"))
             << factorToSlider(filters.value(FilterValue::Contrast, "1"));
    if (job.arguments.contains("-ss")) {
        const QString start = valueOr(job.arguments, "-ss", "0");
        const int end = start.toInt() + valueOr(job.arguments, "-t", "0").toInt();
        settings << start << QString::number(end);
    } else {
        settings << "0" << "-1";
    }
    settings << "20";
    return settings;
}
}

QStringList buildLaunchList(const EditedJob &job, EditTab tab)
{
    QStringList list;
    list << "-fileNa" << job.filterValues.value(FilterValue::PreviewSource) << launchSettingsOf(job)
         << QString::number(static_cast<int>(tab)) << job.filterValues.value(FilterValue::WatermarkImage) << "-1";
    if (!job.watermarkSettings.isEmpty())
        list << job.watermarkSettings;
    return list;
}

EditLaunch EditLaunch::fromList(const QStringList &launchList)
{
    EditLaunch launch;
    launch.inputFile = launchList.value(1);
    launch.launchSettings = launchList.mid(2, 10);
    launch.initialTab = {launchList.value(12)};
    launch.watermarkImagePath = launchList.value(13);
    launch.watermarkSettings = launchList.value(15);
    return launch;
}
