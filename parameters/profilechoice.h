#pragma once
// Applying a profile, or one parameter, to a job: plain functions from values
// to values. The hidden parameter panel of the main window and the settings
// dialog both change a job only through them.
#include "jobcore/jobproperties.h"
#include "jobcore/parameterchoice.h"
#include "jobcore/parameteroptions.h"
#include "jobcore/typedvalues.h"
#include "parameters/profilefile.h"

#include <QDir>
#include <QStringList>
#include <optional>

// The aspect choices every video job offers.
const QStringList &aspectChoices();

// The items a parameter's combo offers under the profile: the profile's list,
// or the aspect choices.
QStringList parameterItems(const ProfileParameters &profile, Parameter parameter);

// The choice a profile gives a job: the profile's defaults, the job's aspect
// (the default one for a job without), its category and format kept.
ParameterChoice profileChoice(const ProfileParameters &profile, const QString &profileFile,
                              const ParameterChoice &job);

// The parameter takes the item at 'index' of its list under the profile (an
// index outside the list gives an empty text).
ParameterChoice withParameterIndex(const ProfileParameters &profile, ParameterChoice choice, Parameter parameter,
                                   int index);

// The parameter takes a value that is not in the profile's list (typed by the
// user), kept at 'index'.
ParameterChoice withParameterValue(ParameterChoice choice, Parameter parameter, const ComboChoice &value);

// What a job's parameters make: the choice, the encoder argument list and the
// output properties that follow it.
struct JobParameterValues {
    ParameterChoice choice;
    QStringList arguments;   // "-i" input "-y" ... output path last
    JobProperties properties;
};

// The output properties follow the choice as the encoder writes them: for a
// device profile, whose preset is looked for in 'workingFolder', brought within
// the device's limits (see withinDeviceLimits), the choice itself kept as made.

// The whole choice becomes the job's: the list's parameter section is rebuilt
// (trim, input, crop pairs and output stay), every output property and the
// size estimate follow. A non-empty extension goes to the output path and the
// output format.
JobParameterValues withChoice(const JobParameterValues &job, const ParameterChoice &choice, const QString &extension,
                              const QString &workingFolder = QDir::currentPath());

// One parameter of the choice changed: its options are replaced in place,
// its output property and the size estimate follow. Nothing else of the list
// changes.
JobParameterValues withParameter(const JobParameterValues &job, const ParameterChoice &choice, Parameter parameter,
                                 const QString &workingFolder = QDir::currentPath());

// A profile becomes the job's choice, with its output extension.
JobParameterValues withProfile(const JobParameterValues &job, const ProfileParameters &profile,
                               const QString &profileFile, const QString &workingFolder = QDir::currentPath());
