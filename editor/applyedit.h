#pragma once
// Writes an accepted edit into its job: the trim in front of the input (none
// when the edit has no duration, as for 00:00:00 to 00:00:00: the whole file),
// the crop pairs before "-y" (not for a job without pictures, whose crop size
// is 0), the colour values, the trimmed duration in the Output column and the
// watermark settings; the output values shown and the size estimate follow the
// crop and the trim (see showWrittenValues). A member of a merge group brings the group's totals up to date.
#include "editor/editresult.h"
#include "jobcore/jobarguments.h"

class QTreeWidgetItem;

// The argument list with the edit's trim and crop set in place or inserted.
JobArguments argumentsWithEdit(JobArguments arguments, const EditResult &edit);

void applyEditResult(QTreeWidgetItem *job, const EditResult &edit);
