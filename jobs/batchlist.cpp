#include "batchlist.h"

#include "jobroles.h"

#include <QTreeWidget>

bool isCheckedJob(const QTreeWidgetItem *item)
{
    return item && item->checkState(JobColumn::Check) == Qt::Checked;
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
            total += durationTextSeconds(item->text(JobColumn::Original));
    }
    return total;
}

int durationTextSeconds(const QString &text)
{
    const QStringList parts = text.split(':');
    if (parts.size() < 3)
        return 0;
    const int hours = parts.at(0).toInt();
    const int minutes = parts.at(1).toInt();
    const int seconds = parts.mid(2).join(':').toInt();
    return (hours * 60 + minutes) * 60 + seconds;
}

Qt::CheckState checkAllState(int listed, int checked)
{
    if (checked == listed)
        return Qt::Checked;
    return checked == 0 ? Qt::Unchecked : Qt::PartiallyChecked;
}
