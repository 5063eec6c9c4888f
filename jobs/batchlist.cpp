#include "batchlist.h"

#include "jobrow.h"
#include "platform/outputfolder.h"

#include <QFileInfo>
#include <QSet>
#include <QTreeWidget>

bool isCheckedJob(const QTreeWidgetItem *item)
{
    return item && JobRow::of(item).isChecked();
}

int checkedJobCount(const QTreeWidget *list)
{
    int count = 0;
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        count += isCheckedJob(list->topLevelItem(row)) ? 1 : 0;
    return count;
}

int lastCheckedIndex(const QTreeWidget *list)
{
    for (int row = list->topLevelItemCount() - 1; row > 0; --row) {
        if (isCheckedJob(list->topLevelItem(row)))
            return row;
    }
    return 0;
}

int checkedDurationSeconds(const QTreeWidget *list)
{
    int total = 0;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = list->topLevelItem(row);
        if (isCheckedJob(item))
            total += int(JobRow::of(item).convertedSeconds());
    }
    return total;
}

Qt::CheckState checkAllState(int listed, int checked)
{
    if (checked == listed)
        return Qt::Checked;
    return checked == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
}

QString unusableOutputFolder(const QTreeWidget *list)
{
    QSet<QString> readied;
    for (int row = 0; row < list->topLevelItemCount(); ++row) {
        const QTreeWidgetItem *item = list->topLevelItem(row);
        if (!isCheckedJob(item))
            continue;
        const QString folder = QFileInfo(JobRow::of(item).outputPath()).path();
        if (readied.contains(folder))
            continue;
        if (!platform::makeUsableFolder(folder))
            return folder;
        readied << folder;
    }
    return QString();
}

void relabelStates(QTreeWidget *list)
{
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        JobRow(list->topLevelItem(row)).relabelState();
}
