#include "mergegroups.h"

#include "jobcore/temporaryjobfiles.h"
#include "platform/ownfiles.h"

#include "jobrow.h"
#include "jobcore/outputnames.h"
#include "jobcore/sizeestimate.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>
#include <cmath>

namespace {
bool isMergeGroupRow(const QTreeWidgetItem *row)
{
    return row->text(JobColumn::Check).compare(mergeGroupMarker, Qt::CaseInsensitive) == 0;
}

int mergeGroupCount(const QTreeWidget *list)
{
    int count = 0;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        count += isMergeGroupRow(list->topLevelItem(row)) ? 1 : 0;
    return count;
}

bool isGroupNameTaken(const QTreeWidget *list, const QString &name)
{
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = list->topLevelItem(row);
        if (isMergeGroupRow(item) && item->text(JobColumn::Name) == name)
            return true;
    }
    return false;
}

bool isOutputPathTaken(const QTreeWidget *list, const QString &path)
{
    if (existsOnDisk(path))
        return true;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        if (QDir::cleanPath(JobRow::of(list->topLevelItem(row)).outputPath()) == QDir::cleanPath(path))
            return true;
    }
    return false;
}

// The folder part of an output path, with its trailing "/".
QString outputFolderPrefix(const QString &outputPath, const QString &fallbackFolder)
{
    const int cut = outputPath.lastIndexOf('/');
    if (cut >= 0)
        return outputPath.left(cut + 1);
    return fallbackFolder.endsWith('/') ? fallbackFolder : fallbackFolder + '/';
}

QString groupOutputFileName(const QString &groupName, const QString &outputFormat)
{
    return "new" + groupName + '.' + outputFormat.toLower();
}

struct GroupIdentity {
    QString name;
    QString outputFileName;
    QString outputPath;
};

// "merge" + the first number from the group count + 1 upward whose name and
// output path no listed row uses and whose output file is not on disk (the
// output of an earlier session's merge).
GroupIdentity uniqueGroupIdentity(const QTreeWidget *list, const QString &folderPrefix, const QString &outputFormat)
{
    for (int number = mergeGroupCount(list) + 1;; ++number) {
        GroupIdentity identity;
        identity.name = QStringLiteral("merge%1").arg(number);
        identity.outputFileName = groupOutputFileName(identity.name, outputFormat);
        identity.outputPath = folderPrefix + identity.outputFileName;
        if (!isGroupNameTaken(list, identity.name) && !isOutputPathTaken(list, identity.outputPath))
            return identity;
    }
}

void centreColumns(QTreeWidgetItem *row)
{
    for (int column = 0; column < JobColumn::Count; ++column)
        row->setTextAlignment(column, Qt::AlignHCenter | Qt::AlignVCenter);
}

QTreeWidgetItem *makeMergeChild(const QTreeWidgetItem *job)
{
    QTreeWidgetItem *child = job->clone();
    for (int column : {JobColumn::Status, JobColumn::Profile, JobColumn::OutputFile})
        child->setText(column, QString());
    child->setIcon(JobColumn::Profile, QIcon());
    child->setSizeHint(JobColumn::Name, QSize(100, 25));
    centreColumns(child);
    prepareMergeChild(child);
    return child;
}

QList<QTreeWidgetItem *> mergeableRows(const QList<QTreeWidgetItem *> &selection)
{
    QList<QTreeWidgetItem *> rows;
    for (QTreeWidgetItem *item : selection) {
        if (item->childCount() == 0)
            rows.append(item);
    }
    return rows;
}

QTreeWidgetItem *makeGroupRow(const GroupIdentity &identity, const QTreeWidgetItem *profileRow)
{
    auto *group = new QTreeWidgetItem;
    group->setText(JobColumn::Check, mergeGroupMarker);
    group->setText(JobColumn::Name, identity.name);
    group->setSizeHint(JobColumn::Name, QSize(100, 25));
    JobRow(group).setChecked(true);
    JobRow(group).setState(JobState::Ready);
    group->setText(JobColumn::Profile, profileRow->text(JobColumn::Profile));
    group->setIcon(JobColumn::Profile, profileRow->icon(JobColumn::Profile));
    group->setText(JobColumn::OutputFile, identity.outputFileName);
    centreColumns(group);
    group->setTextAlignment(JobColumn::Profile, Qt::AlignLeft | Qt::AlignVCenter);
    return group;
}
}

void prepareMergeChild(QTreeWidgetItem *child)
{
    JobRow row(child);
    JobFilterValues values = row.filters();
    if (values.previewSource.isEmpty())
        values.previewSource = row.inputPath();

    const QStringList names = reserveTemporaryJobNames(temporaryJobFolder());
    QFile previousWatermark(values.watermarkImage);
    if (previousWatermark.size() > 0 && previousWatermark.open(QIODevice::ReadOnly))
        platform::replaceFile(names[1], previousWatermark.readAll());
    values.reservedName = names[0];
    values.watermarkImage = names[1];
    row.setFilters(values);
}

void updateMergeGroupTotals(QTreeWidgetItem *group)
{
    qint64 originalSeconds = 0, outputSeconds = 0;
    for (int index = 0; index < group->childCount(); ++index) {
        const JobRow member = JobRow::of(group->child(index));
        originalSeconds += member.durationSeconds();
        outputSeconds += member.outputDurationSeconds();
    }
    JobRow row(group);
    row.setDuration(originalSeconds);
    row.setOutputDuration(outputSeconds);
    // The merge writes the group's bitrates over its members' trimmed lengths together.
    JobProperties properties = row.properties();
    properties.estimatedSizeMB = estimatedSizeMB(properties.outputVideoBitrate, properties.outputAudioBitrate,
                                                 QString::number(outputSeconds));
    row.setProperties(properties);
    group->setText(JobColumn::Size, estimatedSizeText(properties.estimatedSizeMB));
}

QTreeWidgetItem *createMergeGroup(QTreeWidget *list, const QList<QTreeWidgetItem *> &selection,
                                  const QString &fallbackOutputFolder)
{
    const QList<QTreeWidgetItem *> members = mergeableRows(selection);
    list->clearSelection();
    if (selection.size() < 2 || members.isEmpty())
        return nullptr;

    const QTreeWidgetItem *last = selection.last();
    const JobRow lastRow = JobRow::of(last);
    const QString folderPrefix = outputFolderPrefix(lastRow.outputPath(), fallbackOutputFolder);
    const GroupIdentity identity = uniqueGroupIdentity(list, folderPrefix, lastRow.properties().outputFormat);

    QTreeWidgetItem *group = makeGroupRow(identity, last);
    for (const QTreeWidgetItem *member : members)
        group->addChild(makeMergeChild(member));
    // The group shows and converts with the last selected job's profile.
    JobRow groupRow(group);
    groupRow.copyConversionData(lastRow);
    groupRow.setProperties(lastRow.properties());
    groupRow.setOutputPath(identity.outputPath);
    updateMergeGroupTotals(group);
    list->addTopLevelItem(group);
    return group;
}
