#include "checkedjobtally.h"

#include "batchlist.h"
#include "listchanges.h"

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
    forgetOnRowChanges(model, this, [this] { forget(); });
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
