#pragma once
// Output names that never replace a file the user already has, and never pass
// the file system's limit on the length of a name.
#include <QString>

// The longest file name, in bytes of UTF-8, a Linux file system takes.
constexpr qsizetype maxFileNameBytes = 255;

// Whether anything of that path is on disk (a file, a folder, a link even when broken).
bool existsOnDisk(const QString &path);

// 'stem' cut at its end, never inside a character, so that it and 'otherBytes'
// more bytes fit into one file name.
QString stemWithinNameLimit(const QString &stem, qsizetype otherBytes);

// The file name with its part before the last "." shortened to fit the limit.
QString fileNameWithinLimit(const QString &fileName);

// The file name with 'number' inserted before its last "." (appended when it
// has none); the part before the number is shortened to fit the limit.
QString fileNameWithNumber(const QString &fileName, int number);

// 'path' (its name shortened to fit the limit) when nothing of that path is on
// disk, else the first free path with a number from 1 upward inserted into its
// file name.
QString freeOutputPath(const QString &path);
