#pragma once
// What the main window hands the edit dialog: one list of strings read by
// position. Entry 0 is a marker, 1 the media file, 2 to 11 the ten launch
// settings (crop left, top, right, bottom; saturation, brightness and contrast
// slider positions; trim start; trim end, "-1" for the end of the file; an
// unread "20"), 12 the tab to open ("0" Crop, "1" Trim, "2" Effect), 13 the
// job's watermark image, 14 an unread "-1" and, only when the job has one, 15
// its watermark settings.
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

    static EditedJob of(const JobRow &row);
};

QStringList buildLaunchList(const EditedJob &job, EditTab tab);

// The list taken apart again, as the dialog uses it.
struct EditLaunch {
    QString inputFile;
    QStringList launchSettings;   // the ten settings
    QStringList initialTab;       // one entry
    QString watermarkImagePath;
    QString watermarkSettings;

    static EditLaunch fromList(const QStringList &launchList);
};
