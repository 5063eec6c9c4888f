#pragma once
// Jobs that cannot succeed, as the facts taken when their file was added
// already show: they fail with their reason without starting the encoder.
#include "jobarguments.h"
#include "jobproperties.h"
#include "parameterchoice.h"

#include "reasontext.h"

// A sound-only output ("-vn") of a source that held pictures and no sound:
// the reason the job fails; empty for every other job. A source whose streams
// are not known is not judged (its encoder then says what it finds).
ReasonText soundlessSourceReason(const JobArguments &arguments, const JobProperties &source);

// A video or sound codec named by the job's choice (its profile) that the
// codec tables do not know, so that the encoder would write another or none:
// the reason the job fails, naming the codec; empty when every named codec is
// known. A choice naming no codec (a profile without pictures) is not judged.
ReasonText unknownCodecReason(const ParameterChoice &choice);
