#pragma once
// The output file name a job row shows, given a new output extension.
#include <QString>

// 'outputFileName' cut at its first "." (kept whole without one), then "." and
// the extension in lower case: "clip.part1.avi" with "MP4" gives "clip.mp4".
QString outputNameWithExtension(const QString &outputFileName, const QString &extension);
