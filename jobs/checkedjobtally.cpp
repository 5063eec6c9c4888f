#include "checkedjobtally.h"

#include "batchlist.h"

#include <QAbstractItemModel>
#include <QTreeWidget>

CheckedJobTally::CheckedJobTally(QTreeWidget *list, QObject *parent)
    : QObject(parent)
    , list(list)
{
    const QAbstractItemModel *model = list->model();
    connect(model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                if (roles.isEmpty() || roles.contains(Qt::CheckStateRole))
                    forget();
            });
    connect(model, &QAbstractItemModel::rowsInserted, this, &CheckedJobTally::forget);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &CheckedJobTally::forget);
    connect(model, &QAbstractItemModel::rowsMoved, this, &CheckedJobTally::forget);
    connect(model, &QAbstractItemModel::modelReset, this, &CheckedJobTally::forget);
    connect(model, &QAbstractItemModel::layoutChanged, this, &CheckedJobTally::forget);
}

int CheckedJobTally::checkedJobs() const
{
    if (!counted)
        counted = checkedJobCount(list);
    return *counted;
}

void CheckedJobTally::forget()
{
    counted.reset();
}
