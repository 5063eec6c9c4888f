#include "selectedjobcontrols.h"

#include "listchanges.h"

#include <QItemSelectionModel>
#include <QTreeWidget>

SelectedJobControls::SelectedJobControls(QTreeWidget *list, QObject *parent)
    : QObject(parent)
    , list(list)
{
    const QAbstractItemModel *model = list->model();
    connect(model, &QAbstractItemModel::dataChanged, this, &SelectedJobControls::forget);
    forgetOnRowChanges(model, this, [this] { forget(); });
    const QItemSelectionModel *selection = list->selectionModel();
    connect(selection, &QItemSelectionModel::selectionChanged, this, &SelectedJobControls::forget);
    connect(selection, &QItemSelectionModel::currentChanged, this, &SelectedJobControls::forget);
}

JobControlStates SelectedJobControls::states() const
{
    if (!known)
        known = jobControlStates(list);
    return *known;
}

void SelectedJobControls::forget()
{
    known.reset();
}
