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
// The sum of the lengths the checked rows convert (after their trims).
int checkedDurationSeconds(const QTreeWidget *list);
// Readies the output folders of the checked rows: a missing one is made.
// Returns the first that cannot be made or written into; empty when all can.
QString unusableOutputFolder(const QTreeWidget *list);
// Every job's status text again, in the current language.
void relabelStates(QTreeWidget *list);
// The state of the header's check-all box for 'listed' rows of which 'checked' are checked.
Qt::CheckState checkAllState(int listed, int checked);
