#pragma once
// A job row's parameter values read and written whole: its choice, argument
// list and output properties, with the size estimate and output name shown.
#include "parameters/profilechoice.h"

#include <QStringList>

class QTreeWidgetItem;

JobParameterValues jobParameterValues(const QTreeWidgetItem *job);

// Stores the values on the job; the Size and Output File columns follow the
// estimate and the output format.
void storeJobParameterValues(QTreeWidgetItem *job, const JobParameterValues &values);
