#pragma once
// Small job lists for the list tests: rows laid out as the add road lays them out.
#include "jobs/jobroles.h"
#include "jobs/mytreewidget.h"

#include <QFileInfo>
#include <QStringList>
#include <QTreeWidgetItem>

struct JobSpec {
    QString name = "clip.mp4";
    QString duration = "00:01:00";
    QString estimatedSizeMB = "10.000";
    QString sourceFrameSize = "320x240";
    bool checked = true;
};

inline QStringList jobArgumentsFor(const QString &input, const QString &output)
{
    return {"-i", input, "-y", "-s", "320x240", "-b:v", "800K", "-vcodec", "libx264", "-acodec", "libfaac", output};
}

inline QTreeWidgetItem *addJob(QTreeWidget *list, const JobSpec &spec = JobSpec())
{
    list->setColumnCount(JobColumn::Count);
    auto *job = new QTreeWidgetItem;
    const QString stem = QFileInfo(spec.name).completeBaseName();
    job->setCheckState(JobColumn::Check, spec.checked ? Qt::Checked : Qt::Unchecked);
    job->setText(JobColumn::Name, spec.name);
    job->setText(JobColumn::Status, "Ready");
    job->setText(JobColumn::Original, spec.duration);
    job->setText(JobColumn::Output, spec.duration);
    job->setText(JobColumn::Profile, "MP4");
    job->setText(JobColumn::Size, spec.estimatedSizeMB + "MB");
    job->setText(JobColumn::OutputFile, stem + ".mp4");
    job->setData(JobColumn::Name, JobRole::Arguments, jobArgumentsFor("/media/" + spec.name, "/out/" + stem + ".mp4"));
    job->setData(JobColumn::Name, JobRole::SavedIndexes,
                 QStringList{"0", "-1", "1", "2", "3", "4", "0", "1", "2", "3", "1"});
    job->setData(JobColumn::Name, JobRole::FilterValues,
                 QStringList{"1.2", "0.1", "0.9", "/media/" + spec.name, "tmp/avsifile90.ad", "tmp/avsifile90.png"});
    job->setData(JobColumn::Name, JobRole::WatermarkSettings, "text|hello|10|20");
    const QStringList properties = {"mp4", spec.sourceFrameSize, "h264", "aac", "25", "900", "12.345",
                                    "MP4", "320x240", "H.264/MPEG-4 AVC", "libmp3lame", "25", "800",
                                    spec.estimatedSizeMB, "60", "128", "128", "1.333", "60.0"};
    for (int index = 0; index < properties.size(); ++index)
        job->setData(JobColumn::Original, JobRole::SourceSuffix + index, properties[index]);
    list->addTopLevelItem(job);
    return job;
}

inline QList<QTreeWidgetItem *> addJobs(QTreeWidget *list, int count)
{
    QList<QTreeWidgetItem *> jobs;
    for (int index = 0; index < count; ++index) {
        JobSpec spec;
        spec.name = QString("clip%1.mp4").arg(index);
        jobs.append(addJob(list, spec));
    }
    return jobs;
}

inline void selectRows(QTreeWidget *list, const QList<QTreeWidgetItem *> &rows)
{
    list->clearSelection();
    for (QTreeWidgetItem *row : rows)
        row->setSelected(true);
}
