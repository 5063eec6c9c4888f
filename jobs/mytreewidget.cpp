#include "mytreewidget.h"

#include "jobrow.h"
#include "mergegroups.h"

#include <QDropEvent>

namespace {
QTreeWidgetItem *destinationGroup(QTreeWidgetItem *target)
{
    if (!target)
        return nullptr;
    if (target->childCount() > 0 && !target->parent())
        return target;
    if (target->childCount() == 0 && target->parent())
        return target->parent();
    return nullptr;
}

// A group member made from a job: its name, durations and size to show, and
// everything the conversion reads (arguments, saved indexes, filter values with
// names of its own, watermark settings). No check box: it is converted with its group.
QTreeWidgetItem *makeDroppedMember(const QTreeWidgetItem *source)
{
    auto *member = new QTreeWidgetItem;
    member->setSizeHint(JobColumn::Name, QSize(40, 30));
    for (int column : {JobColumn::Name, JobColumn::Size})
        member->setText(column, source->text(column));
    const JobRow from = JobRow::of(source);
    JobRow copy(member);
    // The job properties (the size estimate among them) and the output duration keep the group's totals right.
    copy.setProperties(from.properties());
    copy.setDuration(from.durationSeconds());
    copy.setOutputDuration(from.outputDurationSeconds());
    copy.copyConversionData(from);
    prepareMergeChild(member);
    return member;
}
}

myTreeWidget::myTreeWidget(QWidget *parent)
    : QTreeWidget(parent)
{
    setAcceptDrops(true);
}

void myTreeWidget::requestEdit(QTreeWidgetItem *item, int column)
{
    emit itemDoubleClicked(item, column);
}

QList<QTreeWidgetItem *> myTreeWidget::copySelectionIntoGroupOf(QTreeWidgetItem *target)
{
    QList<QTreeWidgetItem *> members;
    if (QTreeWidgetItem *group = destinationGroup(target)) {
        for (const QTreeWidgetItem *source : selectedItems()) {
            if (source->childCount() > 0)
                continue;
            members.append(makeDroppedMember(source));
        }
        group->addChildren(members);
        updateMergeGroupTotals(group);
    }
    clearSelection();
    return members;
}

void myTreeWidget::dropEvent(QDropEvent *event)
{
    copySelectionIntoGroupOf(itemAt(event->position().toPoint()));
    // Nothing moves: the drop is not accepted, so the dragged rows stay put.
    event->ignore();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}
