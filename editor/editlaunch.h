#pragma once
// One edit of a job: the edit dialog opened on the job with its current edits,
// run modally on the chosen tab, and an accepted result written into the job,
// which is the job the dialog was opened for, whatever is selected meanwhile.
#include "editor/launchlist.h"

#include <QStringList>

class QTreeWidgetItem;

struct EditSession {
    QStringList launchList;   // what the log keeps of the launch
    QString result;           // the accepted edit; empty when the dialog was cancelled
};

EditSession editJob(QTreeWidgetItem *job, EditTab tab);
