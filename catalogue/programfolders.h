#pragma once
// Where the catalogue's files live: beside the program, in the working directory.
#include <QString>

// Each ends in "/"; each is "" when the working directory cannot be found
// (removed while the program runs), so that nothing resolves outside it.
QString profilesFolder();
QString imagesFolder();
