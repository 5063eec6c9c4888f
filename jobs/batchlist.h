#pragma once
// Scans of the job list's top-level rows shared by the batch start, the idle
// poll and the scheduler. A checked job is a top-level row checked in column 0;
// the children of a merge group are never looked at.
#include <QString>
#include <Qt>

class QTreeWidget;
class QTreeWidgetItem;

bool isCheckedJob(const QTreeWidgetItem *item);
int checkedJobCount(const QTreeWidget *list);
// The index of the last checked row; 0 when none is checked.
int lastCheckedIndex(const QTreeWidget *list);
// The sum of the checked rows' durations (column "Original").
int checkedDurationSeconds(const QTreeWidget *list);
// A duration text "h:mm:ss" (hours not limited) in seconds; a text without two
// ":" or with a part that is not a whole number gives 0.
int durationTextSeconds(const QString &text);
// The state of the header's check-all box for 'listed' rows of which 'checked' are checked.
Qt::CheckState checkAllState(int listed, int checked);
