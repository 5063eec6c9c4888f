#pragma once
// Small job lists for the list tests: rows laid out as the add road lays them out.
#include "jobs/jobrow.h"
#include "jobs/mytreewidget.h"

#include <QFileInfo>
#include <QStringList>
#include <QTreeWidgetItem>

struct JobFixture {
    QString name = "clip.mp4";
    qint64 durationSeconds = 60;
    QString estimatedSizeMB = "10.000";
    QString sourceFrameSize = "320x240";
    bool checked = true;
};

inline QStringList jobArgumentsFor(const QString &input, const QString &output)
{
    return {"-i", input, "-y", "-s", "320x240", "-b:v", "800K", "-vcodec", "libx264", "-acodec", "libfaac", output};
}

inline QTreeWidgetItem *addJob(QTreeWidget *list, const JobFixture &fixture = JobFixture())
{
    list->setColumnCount(JobColumn::Count);
    auto *job = new QTreeWidgetItem;
    const QString stem = QFileInfo(fixture.name).completeBaseName();
    job->setCheckState(JobColumn::Check, fixture.checked ? Qt::Checked : Qt::Unchecked);
    job->setText(JobColumn::Name, fixture.name);
    job->setText(JobColumn::Status, "Ready");
    job->setText(JobColumn::Profile, "MP4");
    job->setText(JobColumn::Size, fixture.estimatedSizeMB + "MB");
    job->setText(JobColumn::OutputFile, stem + ".mp4");
    JobRow(job).setArguments(JobArguments(jobArgumentsFor("/media/" + fixture.name, "/out/" + stem + ".mp4")));
    JobRow(job).setSavedIndexes(QStringList{"0", "-1", "1", "2", "3", "4", "0", "1", "2", "3", "1"});
    JobRow(job).setFilterValues(QStringList{"1.2", "0.1", "0.9", "/media/" + fixture.name, "tmp/avsifile90.ad", "tmp/avsifile90.png"});
    JobRow(job).setWatermarkSettings("text|hello|10|20");
    JobRow row(job);
    row.setProperties({"mp4", fixture.sourceFrameSize, "h264", "aac", "25", "900", "12.345", "MP4", "320x240",
                       "H.264/MPEG-4 AVC", "libmp3lame", "25", "800", fixture.estimatedSizeMB, 0, "128", "128",
                       "1.333", "60.0"});
    row.setDuration(fixture.durationSeconds);
    row.setOutputDuration(fixture.durationSeconds);
    list->addTopLevelItem(job);
    return job;
}

// Changes one property of a job row.
inline void setJobProperty(QTreeWidgetItem *job, QString JobProperties::*property, const QString &value)
{
    JobRow row(job);
    JobProperties properties = row.properties();
    properties.*property = value;
    row.setProperties(properties);
}

inline QList<QTreeWidgetItem *> addJobs(QTreeWidget *list, int count)
{
    QList<QTreeWidgetItem *> jobs;
    for (int index = 0; index < count; ++index) {
        JobFixture fixture;
        fixture.name = QString("clip%1.mp4").arg(index);
        jobs.append(addJob(list, fixture));
    }
    return jobs;
}

inline void selectRows(QTreeWidget *list, const QList<QTreeWidgetItem *> &rows)
{
    list->clearSelection();
    for (QTreeWidgetItem *row : rows)
        row->setSelected(true);
}
