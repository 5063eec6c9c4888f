#pragma once
// One edit of a job: the edit dialog opened on the job with its current edits,
// run modally on the chosen tab.
#include "editor/launchlist.h"

#include <QStringList>

class QTreeWidgetItem;

struct EditSession {
    QStringList launchList;   // what the dialog was handed, for the log
    bool accepted = false;
};

EditSession editJob(QTreeWidgetItem *job, EditTab tab);
