#pragma once
// Why a job failed, in the user's language: read from how the encoder ended
// and from its console text. A signal, a full disk, a picture the codec cannot
// take and the adapter's own "mrqenc: ..." reasons are said in the program's
// words; otherwise "The encoder reported: " and ffmpeg's last error line (the
// last line that names an error), never its progress, statistics or closing
// "Conversion failed!".
#include "joboutcome.h"
#include "reasontext.h"

#include <QByteArray>
#include <QString>

// What is known of the failed job besides the encoder's text.
struct FailedJob {
    EncoderEnd end = EncoderEnd::Exited;
    int exitCode = 0;       // the signal number when the encoder crashed
    QString outputFolder;   // where the output was written
    QString frameSize;      // the output picture as "WxH"; empty for sound
};

class FailureReasonReader {
public:
    void startJob();
    // A chunk of the encoder's standard error (UTF-8).
    void feed(const QByteArray &chunk);
    // The reason for the job, its texts in the context "FailureReason"; empty
    // when neither the end nor the text tells one.
    ReasonText reason(const FailedJob &job) const;

private:
    void judgeLine(const QString &line);
    ReasonText encoderOpeningReason(const FailedJob &job) const;

    QByteArray pending;
    QString adapterReason;
    QString lastErrorLine;
    QString lastLine;
    QString lastTagName;    // the library of the last "[name @ 0x...]" line
    QString lastTaggedLine; // and what it said
    QString codecName;      // the codec ffmpeg could not open, and its own word on it
    QString codecLineBeforeOpening;
    QString unknownEncoder;
    int receivedSignal = 0; // the signal ffmpeg caught and ended on
    bool noSpaceLeft = false;
    bool encoderNotOpened = false;
    bool noStreamToWrite = false;
};
