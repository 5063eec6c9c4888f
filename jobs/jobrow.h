#pragma once
// A job row of the job list, read and written through one gateway. A job is a
// top-level row (a merge group is one too, with its members as children); its
// texts sit in the columns below and its values in data roles that only this
// class knows. Every other part of the program asks a JobRow.
#include "jobcore/commandassembly.h"
#include "jobcore/jobarguments.h"
#include "jobcore/jobedits.h"
#include "jobcore/jobproperties.h"
#include "jobcore/jobstate.h"
#include "jobcore/parameterchoice.h"
#include "jobcore/reasontext.h"

#include <QString>
#include <QStringList>

class QTreeWidgetItem;

// The columns of the job list, after the check-box column.
namespace JobColumn {
enum : int { Check = 0, Name = 1, Status = 2, Original = 3, Output = 4, Profile = 5, Size = 6, OutputFile = 7, Count = 8 };
}

class JobRow {
public:
    // `item` must not be null.
    explicit JobRow(QTreeWidgetItem *item);
    // Read access to a row the caller may not change.
    static const JobRow of(const QTreeWidgetItem *item);

    QTreeWidgetItem *item() const { return row; }

    // The encoder argument list; the output path last.
    JobArguments arguments() const;
    void setArguments(const JobArguments &arguments);
    QString inputPath() const { return arguments().input(); }
    QString outputPath() const { return arguments().output(); }
    void setOutputPath(const QString &path);
    // Moves the output to 'path': the output path and the "Output File" text.
    void setOutputFile(const QString &path);

    // The eleven parameter indexes as decimal texts ("-1": none).
    QStringList savedIndexes() const;
    void setSavedIndexes(const QStringList &indexes);

    // The edits: the crop and the trim are kept in the argument list (see
    // setArguments), the rest in the filter values.
    std::optional<JobCrop> crop() const { return cropOf(arguments()); }
    std::optional<TrimRange> trim() const { return arguments().trim(); }
    JobFilterValues filters() const;
    void setFilters(const JobFilterValues &values);
    // The colour values; the other filter values stay (empty where the row had none).
    void setEffect(const JobEffect &effect);

    // The filter values as stored: saturation, brightness, contrast, preview
    // source, reserved name, watermark image.
    QStringList filterValues() const;
    void setFilterValues(const QStringList &values);

    // The file name of the job's profile in "profiles/"; empty while none
    // was applied.
    QString profileFile() const;
    void setProfileFile(const QString &fileName);

    // The job's parameter choice: its profile file, saved indexes and the
    // chosen texts. A row whose texts were never set reads empty texts.
    ParameterChoice parameterChoice() const;
    void setParameterChoice(const ParameterChoice &choice);

    // The watermark part of the last edit result.
    QString watermarkSettings() const;
    void setWatermarkSettings(const QString &settings);

    // Where the job stands; Ready for a row that never had another state.
    // Setting it shows it: the status text, and in a listed row the progress
    // bar of a converting job or the picture of an ended one, its tool tip
    // the failure reason.
    JobState state() const;
    void setState(JobState state);
    // The status text and the failure reason again, in the current language.
    void relabelState();
    // How far a converting job got, on its progress bar.
    void showProgress(int percent);
    // Why the job failed or stopped short when it last ended, in the current
    // language, also the row's tool tip; empty otherwise.
    QString failureReason() const;
    void setFailureReason(const ReasonText &reason);

    // The nineteen job properties; the source duration among them is a number.
    JobProperties properties() const;
    void setProperties(const JobProperties &properties);
    qint64 durationSeconds() const;
    // The source duration: the number and the "Original" text.
    void setDuration(qint64 seconds);
    // The output duration (a trim changes it): the number and the "Output" text.
    qint64 outputDurationSeconds() const;
    void setOutputDuration(qint64 seconds);
    // The length the job converts: its output duration, else the source duration.
    qint64 convertedSeconds() const;

    // What the job's encoder command is built from.
    JobCommandSource commandSource() const;

    bool isChecked() const;
    void setChecked(bool checked);

    // Copies what converting the job needs (arguments, parameter choice,
    // filter values, watermark settings) from another row.
    void copyConversionData(const JobRow &from);

private:
    void showFailureReason();

    QTreeWidgetItem *row;
};
