#pragma once
// The input and output paths a job row's argument list holds: the input after
// "-i", the output path always last.
#include <QString>

class QTreeWidgetItem;

QString jobInputPath(const QTreeWidgetItem *job);
QString jobOutputPath(const QTreeWidgetItem *job);
// Replaces the last argument (appends it to an empty list).
void setJobOutputPath(QTreeWidgetItem *job, const QString &path);
// Moves the job's output to 'path': its last argument and its "Output File" text.
void setJobOutputFile(QTreeWidgetItem *job, const QString &path);
