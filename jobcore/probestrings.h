#pragma once
// What the encoder's probe tells about one file, plus the output values derived
// from it when its job is created. Every field is text, as shown to the user.
#include <QString>

struct ProbeStrings {
    QString inputFileName;      // input file name with extension
    QString durationText;       // source duration "hh:mm:ss"
    QString sourceSuffix;       // input extension as written
    QString inputFolder;        // input folder with trailing separator
    QString sourceFrameSize;    // "WxH"
    QString sourceAspect;       // display aspect, three decimals
    QString sourceVideoCodec;
    QString sourceAudioCodec;
    QString sourceAudioBitrate; // kb/s
    QString sourceFrameRate;
    QString sourceSizeMB;       // three decimals
    QString sourceBitrate;      // overall kb/s
    QString outputFileName;     // without folder
    QString outputFormat;       // current output extension
    QString outputFolder;       // with trailing separator
    QString outputFrameSize;
    QString outputVideoCodec;
    QString outputAudioCodec;
    QString outputAudioBitrate; // kb/s
    QString outputFrameRate;
    QString estimatedSizeMB;    // three decimals
    QString outputVideoBitrate; // kb/s
    QString durationSeconds;    // whole seconds
    QString durationExact;      // seconds with tenths
};
