#pragma once
// Turns a job's encoder options and edits into the encoder command it is
// started with: the frame size, crop, colour values and watermark become one
// "-vf" chain, and the program's own "-s" is taken out. Whatever the
// chain's order, the encoder adjusts the colours of the picture before it lays
// the watermark over it, as the edit dialog previews them. The stored list
// is never changed; every start works on a copy. The frame size never sets the
// display aspect: "-aspect" is there only when the job chose one, otherwise
// the output keeps the display aspect of its source (each part of a merge
// keeps its own, on black bars where it differs from the common frame).
#include "jobedits.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// What a job row holds for its command.
struct JobCommandSource {
    QStringList arguments;          // the job's argument list without its crop pairs, output path last
    std::optional<JobCrop> crop {}; // none: the whole picture
    JobEffect effect {};
    QString watermarkImage {};      // the rendered watermark; none when missing or empty
    QString profileFile {};         // the job's profile file in "profiles/"; empty when none was applied
    QString sourceFrameSize {};     // "WxH" as the picture is shown; empty for sound alone
    QString sourceAspect {};        // the source's display aspect as a decimal ("1.778")
    qint64 sourceSeconds = 0;       // the source's whole seconds; 0 when unknown
};

// A job as its row stores it: the argument list with its crop pairs, and the
// filter values.
JobCommandSource commandSourceOf(const QStringList &storedArguments, const QStringList &filterValues,
                                 const QString &profileFile = QString(), const QString &sourceFrameSize = QString(),
                                 const QString &sourceAspect = QString(), qint64 sourceSeconds = 0);

// The preset of a device profile: "x264/<device>.ffpreset" in the working
// folder, the device being the profile file's name up to its first "_"
// ("ipod" of "ipod_h264.format.xml"). Empty when there is no such file.
QString devicePresetOf(const QString &profileFile, const QString &workingFolder);

// The command of a plain job. 'workingFolder' is the folder the encoder runs
// in (the program folder); the watermark image is named relative to it. The
// edit dialog counts whole seconds, its end of the file being the source's
// last whole second: a trim that ends there runs on to the source's real end
// (its "-t" is left out) instead of cutting off the last fraction of a second. A
// device profile's preset takes the place of the codec's "-fpre" (or is
// added), so that the encoder keeps the output within the device's limits.
// The picture (the crop) keeps the proportions it is shown in: the scale to
// the frame size gives its pixels the shape that shows it so (a source that
// states no pixel shape has square pixels). Where the video codec cannot
// carry that shape (see carriesPictureShape), the picture is scaled to square
// pixels instead: for the frame size "Auto" (the source's size) the height
// stays and the width follows; a chosen size holds the picture inside it,
// centred on black bars.
QStringList buildJobCommand(const JobCommandSource &job, const QString &workingFolder);

// The frame size ("WxH") the picture of a plain job's command leaves its
// chain at, before a device's limits: that of the scale to "-s" (padded,
// or in square pixels as above) with odd sides rounded down as the encoder
// adapter scales (a side of one pixel keeps the side of the picture scaled),
// else the crop's, else the source's.
QString writtenFrameSize(const JobCommandSource &job);

// The command of a merge group: "-si", "-y", then each child's trim options,
// "-vf" with its chain (scaled to the group's common size), "-i" and its input,
// then the group's output options and output path; the group's device
// profile gives its preset as for a plain job.
QStringList buildMergeCommand(const JobCommandSource &group, const QList<JobCommandSource> &children,
                              const QString &workingFolder);
