#pragma once
// The codec names of the parameter panel and what the encoder is given for
// them after "-vcodec" and "-acodec".
#include <QString>
#include <QStringList>

// The encoder arguments for a video codec display name.
struct VideoCodecChoice {
    QStringList arguments;          // codec name first, then its extra options; empty for an unknown name
    bool forcesFourThreeAspect = false; // the job gets the aspect "4:3" (aspect choice index 1)
};

// Exact, case-sensitive match against the table; unknown or empty names give
// an empty argument list.
VideoCodecChoice videoCodecArguments(const QString &videoCodecText);

// The encoder's audio codec name; "" for an unknown or empty display name.
QString audioCodecName(const QString &audioCodecText);

// True for the encoders whose pictures carry no pixel shape, so that a
// picture of non-square pixels comes out too narrow or too wide.
bool dropsPixelShape(const QString &videoEncoderName);
