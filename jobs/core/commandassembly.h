#pragma once
// Turns a job's stored argument list into the encoder command it is started
// with: the frame size, crop, colour values and watermark become one "-vf"
// chain, and the program's own pseudo-options are taken out. Whatever the
// chain's order, the encoder adjusts the colours of the picture before it lays
// the watermark over it, as the edit dialog previews them. The stored list
// is never changed; every start works on a copy. The frame size never sets the
// display aspect: "-aspect" is there only when the job chose one, otherwise
// the output keeps the display aspect of its source (of a merge's first picture).
#include <QList>
#include <QString>
#include <QStringList>

// What a job row holds for its command.
struct JobCommandSource {
    QStringList arguments;    // the job's argument list, output path last
    QStringList filterValues; // saturation, brightness, contrast, preview source, reserved name, watermark image
};

// The command of a plain job. 'workingFolder' is the folder the encoder runs
// in (the program folder); the watermark image is named relative to it.
QStringList buildJobCommand(const JobCommandSource &job, const QString &workingFolder);

// The command of a merge group: "-si", "-y", then each child's trim options,
// "-vf" with its chain (scaled to the group's common size), "-i" and its input,
// then the group's output options and output path.
QStringList buildMergeCommand(const QStringList &groupArguments, const QList<JobCommandSource> &children,
                              const QString &workingFolder);
