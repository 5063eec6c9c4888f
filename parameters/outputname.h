#pragma once
// A job's output file name or path, given a new output extension.
#include <QString>

// 'nameOrPath' with the extension of its file name (the text after the last
// "/") replaced: everything after the file name's last "." becomes
// 'extension' in lower case, a file name without one (or with a leading "."
// only) gets "." and the extension. Folder names are never touched, and an
// empty extension changes nothing: "out.d/clip.part1.avi" with "MP4" gives
// "out.d/clip.part1.mp4".
QString withOutputExtension(const QString &nameOrPath, const QString &extension);
