#pragma once
// Output names that never replace a file the user already has.
#include <QString>

// Whether anything of that path is on disk (a file, a folder, a link even when broken).
bool existsOnDisk(const QString &path);

// The file name with 'number' inserted before its last "." (appended when it has none).
QString fileNameWithNumber(const QString &fileName, int number);

// 'path' when nothing of that path is on disk, else the first free path with a
// number from 1 upward inserted into its file name.
QString freeOutputPath(const QString &path);
