#pragma once
// A job's encoder argument list, saved parameter indexes and filter values,
// built from the probe result and the current parameter choice.
#include "jobarguments.h"
#include "jobedits.h"
#include "parameterchoice.h"
#include "probestrings.h"

#include <QStringList>

// Builds the list in the order "-i" input "-y" [-s] [-b:v] [-r] [-aspect]
// (-vn | -vcodec args...) [-acodec name] [-ar] [-ab] [-ac] output; no empty or
// "Auto" value is written (see parameteroptions.h). The frame size
// "Auto" stands for `sourceFrameSize`; the aspect is the choice's own.
JobArguments composeJobArguments(const ProbeStrings &info, const QString &sourceFrameSize,
                                      const ParameterChoice &choice);

// A new job's filter values: neutral colour values, the input path, and the
// ".ad"/".png" pair of the first free "avsifile" number in the program
// folder's "tmp" (made when missing); the ".ad" file is created empty to
// reserve the number.
QStringList createFilterValues(const QString &inputPath, const QString &programFolder);
