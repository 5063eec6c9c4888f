#pragma once
// The job list: one top-level row per job (or merge group), children of a group
// are its merged jobs. Rows of the list dropped onto a group join it as copies;
// the dragged rows themselves stay where they are.
#include <QList>
#include <QTreeWidget>

class myTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit myTreeWidget(QWidget *parent = nullptr);

    // Announces a double click on the cell, as the user's own would.
    void requestEdit(QTreeWidgetItem *item, int column);

    // Copies the selected jobs (groups left out) into the group that 'target'
    // is or belongs to, then clears the selection. Returns the new members;
    // none when 'target' is neither a group nor a member of one.
    // The group's duration and size totals then count the new members.
    QList<QTreeWidgetItem *> copySelectionIntoGroupOf(QTreeWidgetItem *target);

protected:
    void dropEvent(QDropEvent *event) override;
};
