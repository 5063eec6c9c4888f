#pragma once
// The input and output paths a job row's argument list holds: the input after
// "-i", the output path always last.
#include <QString>

class QTreeWidgetItem;

QString jobInputPath(const QTreeWidgetItem *job);
QString jobOutputPath(const QTreeWidgetItem *job);
// Replaces the last argument (appends it to an empty list).
void setJobOutputPath(QTreeWidgetItem *job, const QString &path);
