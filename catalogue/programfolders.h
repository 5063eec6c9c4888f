#pragma once
// Where the catalogue's files live: beside the program, in the working directory.
#include <QString>

// Each ends in "/".
QString profilesFolder();
QString imagesFolder();
