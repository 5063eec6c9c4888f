#pragma once
// Merge groups: a top-level row whose children are copies of jobs, converted
// into one output file. Each copy owns its own temporary names in tmp/, so that
// editing a copy never touches the files of the job it came from.
#include <QList>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

// The column-0 text that marks a row as a merge group.
inline const QString mergeGroupMarker = QStringLiteral("xinjian");

// Gives a freshly copied job its own temporary names: keeps the colour values
// (neutral when missing) and the preview source (the job's input when
// missing), renews the ".ad" and ".png" names, and copies the source's
// watermark picture to the new ".png" name when there is one.
void prepareMergeChild(QTreeWidgetItem *child);

// Sets the group's "Original" and "Output" columns to the sums over its
// members (durations of any length), and its estimate and "Size" column to
// what the merge writes: the group's bitrates over the "Output" duration.
void updateMergeGroupTotals(QTreeWidgetItem *group);

// Builds a merge group from 'selection' (in selection order) and appends it to
// 'list'; clears the list's selection in every case. Rows with children are not
// merged. The group takes the last selected row's profile whole: its name and
// picture, the choices it converts with and its output extension. Its output
// goes to the folder of that row's output, or to 'fallbackOutputFolder' when
// that path names none. Returns the group, or nullptr when fewer than two rows
// were selected or no selected row could become a member.
QTreeWidgetItem *createMergeGroup(QTreeWidget *list, const QList<QTreeWidgetItem *> &selection,
                                  const QString &fallbackOutputFolder);
