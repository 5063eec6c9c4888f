#pragma once
// The parameter side of one job row: its saved combo indexes, the parameter
// options of its encoder argument list, and the output properties, size
// estimate and output names that follow them.
#include "jobs/core/parameteroptions.h"

#include <QStringList>

class QComboBox;
class QTreeWidgetItem;

// Entries of a job's saved indexes.
namespace SavedIndex {
enum : int {
    ProfileDevice, ProfileDetails, Vcodec, VSize, VBitrate, VframeRate, Vaspect, Acodec, ASamplerate, ABitrate,
    AChannels, Count
};
}

// The aspect combo's entry "4:3".
constexpr int fourThreeAspectIndex = 1;

// A video codec that forces the aspect 4:3 puts the aspect combo on it and
// gives true; any other codec leaves the combo as it is and gives false.
bool forceFourThreeAspect(const QString &videoCodec, QComboBox *aspect);

// The saved-index entry of a parameter's combo.
int savedIndexEntry(Parameter parameter);

// 'indexes' padded with "-1" to eleven entries; a longer list stays whole.
QStringList paddedSavedIndexes(QStringList indexes);

// The job's saved indexes, padded.
QStringList jobSavedIndexes(const QTreeWidgetItem *job);

// Writes 'index' into one entry of the job's saved indexes.
void storeSavedIndex(QTreeWidgetItem *job, int entry, int index);

// Writes the nine parameter combos' indexes into the job's saved indexes; the
// category and format entries keep what they hold.
void storeParameterIndexes(QTreeWidgetItem *job, const ParameterChoice &choice);

// One parameter took 'text': its options in the job's argument list are
// replaced in place, and the output property it shows and the size estimate
// follow. Nothing else of the list changes.
void applyParameterToJob(QTreeWidgetItem *job, Parameter parameter, const QString &text);

// All nine parameters at once: the list's parameter section is rebuilt from
// 'choice' (trim, input, crop pairs and output stay), and every output
// property and the size estimate follow.
void applyChoiceToJob(QTreeWidgetItem *job, const ParameterChoice &choice);

// The Output File name takes the extension (see withOutputExtension).
void setJobOutputNameExtension(QTreeWidgetItem *job, const QString &extension);

// The output path, the last argument, takes the extension, and the job's
// output format becomes it (upper case).
void setJobOutputPathExtension(QTreeWidgetItem *job, const QString &extension);
