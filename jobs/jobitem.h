#pragma once
// A job row of the job list: appending it from a probe result and the current
// parameter choice, and keeping output names apart.
#include "jobcore/parameterchoice.h"
#include "jobcore/probestrings.h"

#include <QDir>
#include <QIcon>
#include <QString>
#include <QStringList>

class QTreeWidget;
class QTreeWidgetItem;

// The output profile shown in a job's "Profile" cell.
struct JobProfile {
    QString text = QStringLiteral("Profile");
    QIcon icon;
};

// Appends a checked "Ready" job row at the end of the list. Completes the
// output fields of `info` first (input size, output frame size, codecs, frame
// rate, bitrates, estimated size; for a device profile, whose preset is looked
// for in `programFolder`, as the encoder writes them) and writes the row's texts, alignments,
// flags, size hint and the nineteen job properties. The argument list, saved
// indexes and filter values are left to storeJobArguments().
// The output duration starts as the source duration.
QTreeWidgetItem *appendJobItem(QTreeWidget *list, ProbeStrings &info, const ParameterChoice &choice,
                               const JobProfile &profile = {}, const QString &programFolder = QDir::currentPath());

// The job's output values and its "Size" text made again from its stored
// argument list and profile, as its conversion writes them (see asWritten);
// a device profile's preset is looked for in `programFolder`.
void showWrittenValues(QTreeWidgetItem *job, const QString &programFolder = QDir::currentPath());

// The output path (last argument) of every top-level job of the list.
QStringList listedOutputPaths(const QTreeWidget *list);

// `outputFileName`, or, when its path in `outputFolder` is the input file
// itself, one of `takenOutputPaths` or anything on disk, the name with a number
// inserted before its last "." (appended when it has none): the first number
// from the count of taken paths on that gives a free path. Paths are compared
// absolute and cleaned.
QString uniqueOutputFileName(const QString &outputFileName, const QString &outputFolder, const QString &inputPath,
                             const QStringList &takenOutputPaths);

// Renames the job's output file (path and "Output File" text) to a free name
// in its folder when another listed job writes to that path, it is the job's
// own input or something of that path is on disk (see uniqueOutputFileName).
void keepOutputNameApart(const QTreeWidget *list, QTreeWidgetItem *job);

// Stores the list built from the probe result and the parameter choice on the
// job row with the choice, and filter values when it has none yet.
void storeJobArguments(QTreeWidgetItem *job, const ProbeStrings &info, const ParameterChoice &choice,
                       const QString &programFolder = QDir::currentPath());
