#pragma once
// What the edit dialog returns on OK: one comma-separated string of keys and
// values, and its watermark part, which the job keeps to restore the dialog.
//
//   -ss,S,-t,D,-cropleft,L,-croptop,T,-cropright,R,-cropbottom,B,
//   -cropWidth,W,-cropHeight,H,-saturation,s,-brightness,b,-contrast,c,-drop,x1,x2
//   [,-watermark,0,-Horizontal,x,-Vertical,y,-Transparent,p,-family,F,-size,n,
//     -bold,0|1,-italic,0|1,-red,r,-green,g,-blue,b,-text,TEXT,]
//   [,-watermark,1,-Horizontal,x,-Vertical,y,-Transparent,p,-imagePath,PATH,
//     -waterWid,w,-waterHei,h]
//
// The free texts (font family, watermark text, picture path) are percent-
// encoded, so that commas, quotes and runs of blanks in them come back exactly.
#include "jobcore/jobarguments.h"
#include "jobcore/jobedits.h"

#include <QColor>
#include <QString>
#include <optional>

struct WatermarkSettings {
    enum class Kind { Text = 0, Picture = 1 };
    Kind kind = Kind::Text;
    int x = 0;
    int y = 0;
    int transparency = 0;   // 0 opaque .. 100 invisible
    // Text kind
    QString family;
    int pointSize = 0;
    bool bold = false;
    bool italic = false;
    QColor colour = Qt::white;
    QString text;
    // Picture kind
    QString picturePath;
    int width = 0;
    int height = 0;

    QString toString() const;
    // The settings a job stored; nothing for an empty or unreadable string.
    static std::optional<WatermarkSettings> fromString(const QString &settings);
};

struct EditResult {
    int start = 0;          // trim start, whole seconds
    int duration = 0;       // trim duration, whole seconds
    int cropLeft = 0;       // pixels cut at each side, even
    int cropTop = 0;
    int cropRight = 0;
    int cropBottom = 0;
    int cropWidth = 0;      // the picture size after cropping
    int cropHeight = 0;
    int saturation = 0;     // slider positions -100..100
    int brightness = 0;
    int contrast = 0;
    int startMarkerX = 0;   // where the trim markers stood; nothing reads them
    int endMarkerX = 0;
    std::optional<WatermarkSettings> watermark;

    // The edit as the job keeps it: none for a crop of no size (a job without
    // pictures) and for a trim of no duration (the whole file).
    std::optional<JobCrop> crop() const;
    std::optional<TrimRange> trim() const;
    JobEffect effect() const;

    QString toString() const;
    // Reads a result string (the marker positions are not read back); nothing
    // when it has no "-ss".
    static std::optional<EditResult> fromString(const QString &result);
};
