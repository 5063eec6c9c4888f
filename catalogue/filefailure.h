#pragma once
// What went wrong with a file of the profiles folder, in the user's language.
#include <QString>

// The system's error number as a phrase that follows a colon.
QString fileFailureReason(int errorNumber);
