#pragma once
// What the edit dialog starts from: a job's edits as values, and the tab to
// open. The hidden log keeps them as one list of strings: entry 0 is a marker,
// 1 the media file, 2 to 11 the ten launch settings (crop left, top, right,
// bottom; saturation, brightness and contrast slider positions; trim start;
// trim end, "-1" for the end of the file; an unused "20"), 12 the tab ("0"
// Crop, "1" Trim, "2" Effect), 13 the job's watermark image, 14 an unused "-1"
// and, only when the job has one, 15 its watermark settings.
#include "jobcore/jobarguments.h"
#include "jobcore/jobedits.h"

#include <QString>
#include <QStringList>
#include <optional>

class JobRow;

enum class EditTab { Crop = 0, Trim = 1, Effect = 2 };

// What a job holds that the dialog starts from.
struct EditedJob {
    std::optional<JobCrop> crop;    // none: the whole picture
    std::optional<TrimRange> trim;  // none: the whole file
    JobFilterValues filters;        // the colour values, the previewed file and the watermark image
    QString watermarkSettings;      // empty: no watermark
    bool outputHasPictures = true;  // false: its output is sound alone ("-vn")

    static EditedJob of(const JobRow &row);
};

// The list the log keeps of a launch.
QStringList buildLaunchList(const EditedJob &job, EditTab tab);
