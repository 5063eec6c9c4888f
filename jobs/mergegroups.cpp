#include "mergegroups.h"

#include "temporaryjobfiles.h"
#include "timetext.h"

#include "jobpaths.h"
#include "jobroles.h"
#include "outputnames.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTreeWidget>
#include <cmath>

namespace {
// Seconds of an "h:mm:ss" duration text with any number of hours (fractions of
// a second are dropped); a text of another form counts as 0.
qint64 durationTextSeconds(const QString &text)
{
    const QStringList parts = text.trimmed().split(':');
    if (parts.size() != 3)
        return 0;
    bool hoursOk = false, minutesOk = false, secondsOk = false;
    const qint64 hours = parts[0].toLongLong(&hoursOk);
    const qint64 minutes = parts[1].toLongLong(&minutesOk);
    const double seconds = parts[2].toDouble(&secondsOk);
    if (!hoursOk || !minutesOk || !secondsOk || hours < 0 || minutes < 0 || seconds < 0)
        return 0;
    return hours * 3600 + minutes * 60 + static_cast<qint64>(seconds);
}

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
        if (QDir::cleanPath(jobOutputPath(list->topLevelItem(row))) == QDir::cleanPath(path))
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

void copyGroupRoles(const QTreeWidgetItem *from, QTreeWidgetItem *group)
{
    for (int role : {JobRole::Arguments, JobRole::SavedIndexes, JobRole::FilterValues})
        group->setData(JobColumn::Name, role, from->data(JobColumn::Name, role));
    for (int role = JobRole::SourceSuffix; role <= JobRole::DurationExact; ++role)
        group->setData(JobColumn::Original, role, from->data(JobColumn::Original, role));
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

QTreeWidgetItem *makeGroupRow(const GroupIdentity &identity, const MergeGroupSettings &settings)
{
    auto *group = new QTreeWidgetItem;
    group->setText(JobColumn::Check, mergeGroupMarker);
    group->setText(JobColumn::Name, identity.name);
    group->setSizeHint(JobColumn::Name, QSize(100, 25));
    group->setCheckState(JobColumn::Check, Qt::Checked);
    group->setText(JobColumn::Status, QCoreApplication::translate("MainWindow", "Ready"));
    if (!settings.profileText.isEmpty()) {
        group->setText(JobColumn::Profile, settings.profileText);
        group->setIcon(JobColumn::Profile, settings.profileIcon);
    }
    group->setText(JobColumn::OutputFile, identity.outputFileName);
    centreColumns(group);
    group->setTextAlignment(JobColumn::Profile, Qt::AlignLeft | Qt::AlignVCenter);
    return group;
}
}

void prepareMergeChild(QTreeWidgetItem *child)
{
    const QStringList previous = child->data(JobColumn::Name, JobRole::FilterValues).toStringList();
    const QStringList defaults = {"1", "0", "1", jobInputPath(child)};
    QStringList values;
    for (int index = 0; index < defaults.size(); ++index)
        values.append(index < previous.size() ? previous[index] : defaults[index]);

    const QStringList names = reserveTemporaryJobNames(temporaryJobFolder());
    const QString previousWatermark = previous.value(FilterValue::WatermarkImage);
    if (QFileInfo(previousWatermark).size() > 0)
        QFile::copy(previousWatermark, names[1]);
    child->setData(JobColumn::Name, JobRole::FilterValues, values + names);
}

void updateMergeGroupTotals(QTreeWidgetItem *group)
{
    qint64 originalSeconds = 0, outputSeconds = 0;
    double sizeMB = 0;
    for (int index = 0; index < group->childCount(); ++index) {
        const QTreeWidgetItem *member = group->child(index);
        originalSeconds += durationTextSeconds(member->text(JobColumn::Original));
        outputSeconds += durationTextSeconds(member->text(JobColumn::Output));
        sizeMB += member->data(JobColumn::Original, JobRole::EstimatedSizeMB).toString().toDouble();
    }
    group->setText(JobColumn::Original, secondsToTimeText(originalSeconds));
    group->setText(JobColumn::Output, secondsToTimeText(outputSeconds));
    group->setText(JobColumn::Size, formatSizeText(sizeMB));
}

QTreeWidgetItem *createMergeGroup(QTreeWidget *list, const QList<QTreeWidgetItem *> &selection,
                                  const MergeGroupSettings &settings)
{
    const QList<QTreeWidgetItem *> members = mergeableRows(selection);
    list->clearSelection();
    if (selection.size() < 2 || members.isEmpty())
        return nullptr;

    const QTreeWidgetItem *last = selection.last();
    const QString folderPrefix = outputFolderPrefix(jobOutputPath(last), settings.fallbackOutputFolder);
    const GroupIdentity identity = uniqueGroupIdentity(list, folderPrefix, settings.outputFormat);

    QTreeWidgetItem *group = makeGroupRow(identity, settings);
    for (const QTreeWidgetItem *member : members)
        group->addChild(makeMergeChild(member));
    copyGroupRoles(last, group);
    setJobOutputPath(group, identity.outputPath);
    updateMergeGroupTotals(group);
    list->addTopLevelItem(group);
    return group;
}
