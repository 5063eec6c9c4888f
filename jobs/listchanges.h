#pragma once
// The changes of a list's model that can move, replace or remove its rows.
#include <QAbstractItemModel>

// Calls 'forget' within the life of 'context' whenever rows of 'model' are
// inserted, removed or moved, or the model is reset or laid out again.
template <typename Forget>
void forgetOnRowChanges(const QAbstractItemModel *model, const QObject *context, Forget forget)
{
    QObject::connect(model, &QAbstractItemModel::rowsInserted, context, forget);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, context, forget);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, context, forget);
    QObject::connect(model, &QAbstractItemModel::modelReset, context, forget);
    QObject::connect(model, &QAbstractItemModel::layoutChanged, context, forget);
}
