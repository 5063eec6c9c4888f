#pragma once
// The nineteen source and output properties of a job, as its row keeps them
// and the properties dialog, the parameter panel and the merge read them.
#include "probestrings.h"

#include <QString>
#include <QStringList>

struct JobProperties {
    QString sourceSuffix;        // extension of the input as written, no dot
    QString sourceFrameSize;     // "WxH"; empty for a file without video
    QString sourceVideoCodec;
    QString sourceAudioCodec;
    QString sourceFrameRate;
    QString sourceBitrate;       // overall kb/s
    QString sourceSizeMB;        // three decimals
    QString outputFormat;        // output extension
    QString outputFrameSize;
    QString outputVideoCodec;    // as the parameter panel shows it
    QString outputAudioCodec;    // as the parameter panel shows it
    QString outputFrameRate;
    QString outputVideoBitrate;  // kb/s
    QString estimatedSizeMB;     // three decimals
    qint64 durationSeconds = 0;  // the source's whole seconds
    QString sourceAudioBitrate;  // kb/s
    QString outputAudioBitrate;  // kb/s
    QString sourceAspect;        // display aspect, three decimals
    QString durationExact;       // seconds with tenths

    // The properties a probe result carries (its output fields completed by the caller).
    static JobProperties fromProbe(const ProbeStrings &info);

    // The seventeen texts of the properties dialog: source suffix to output
    // audio bitrate, in that order.
    QStringList dialogTexts() const;

    bool hasVideo() const { return !sourceFrameSize.isEmpty(); }
};
