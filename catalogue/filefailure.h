#pragma once
// What went wrong with a file of the profiles folder, in the user's language.
#include <QString>

namespace platform {
struct OpenedFile;
}

// The system's error number as a phrase that follows a colon.
QString fileFailureReason(int errorNumber);

// Why a file could not be opened for reading, as such a phrase.
QString openingFailureReason(const platform::OpenedFile &opened);
