/*
 * Reads the encoder's standard error for one job and turns what it saw into a single failure
 * reason. feed() buffers chunks up to the last CR or LF and hands each complete line to
 * judgeLine(). judgeLine() records marks: the adapter's own reason, a signal ffmpeg caught, a full
 * disk, an encoder that would not open, an unknown encoder, a missing stream, and the last error
 * line and last line. reason() returns the first mark that applies, in a fixed order with the
 * process's own end first, worded for translation. startJob() clears every mark before the next
 * job.
 */
#include "failurereason.h"

#include <QRegularExpression>

#include <cstring> // sigabbrev_np

namespace {

const QString adapterPrefix = QStringLiteral("mrqenc: ");
const QString adapterWarningPrefix = QStringLiteral("mrqenc: warning: ");
const QString noSpaceText = QStringLiteral("No space left on device");

// Pictures below this side are smaller than any codec's least block.
constexpr int leastPictureSide = 16;

// Progress reports and ffmpeg's closing summary say nothing about the cause, so they must not
// become the last line or last error.
bool isProgressOrSummary(const QString &line)
{
    return line.contains("time=") || line.contains("overhead") || line == "Conversion failed!"
        || line.startsWith("Error while decoding stream");
}

// ffmpeg's "[muxer @ 0x55d...] " in front of a library's message, and the library's name.
const QRegularExpression &contextTag()
{
    // The library's name is the bracketed text before " @ 0x" and holds no ']' or space: for
    // "[libx264 @ 0x55d1] msg" it captures "libx264", and the whole tag plus any following spaces
    // is what withoutContextTag removes.
    static const QRegularExpression tag(QStringLiteral("^\\[([^\\] ]*) @ 0x[0-9a-f]+\\]\\s*"));
    return tag;
}

QString withoutContextTag(const QString &line)
{
    return QString(line).remove(contextTag());
}

bool namesAnError(const QString &line)
{
    return line.contains(QLatin1String("error"), Qt::CaseInsensitive);
}

// "WxH" with both sides below the least a codec takes.
bool isTinyPicture(const QString &frameSize)
{
    // Both parts must be numbers, and either side below 16 is enough: "8x480" is tiny, while
    // "640x480", "640" and "axb" are not.
    const QStringList sides = frameSize.split('x');
    bool wide = false;
    bool high = false;
    const int width = sides.value(0).toInt(&wide);
    const int height = sides.value(1).toInt(&high);
    return sides.size() == 2 && wide && high && (width < leastPictureSide || height < leastPictureSide);
}

QString signalName(int signalNumber)
{
    // sigabbrev_np gives the abbreviation without its "SIG" ("TERM" becomes "SIGTERM"), or null
    // for an unknown number, which is then shown as the number itself.
    const char *name = sigabbrev_np(signalNumber);
    return name ? QStringLiteral("SIG") + QLatin1String(name) : QString::number(signalNumber);
}

// A reason in the program's words, marked for translation in the context "FailureReason".
ReasonText inWords(const char *source, const QStringList &parts = {})
{
    // The context, the untranslated source and the parts filling %1, %2 in order are handed to
    // ReasonText together.
    return ReasonText("FailureReason", source, parts);
}

// The adapter's reasons, each with the part that follows its fixed beginning as %1.
struct AdapterReason {
    const char *beginning;
    const char *translation;
};

// Matched by prefix in table order, and the first match wins. Entries whose translation has no %1
// still receive the rest of the reason, which is then unused.
const AdapterReason adapterReasons[] = {
    {"no input file given", QT_TRANSLATE_NOOP("FailureReason", "The job names no input file.")},
    {"input file missing: ", QT_TRANSLATE_NOOP("FailureReason", "The input file %1 is missing or cannot be read.")},
    {"input is not a regular file: ", QT_TRANSLATE_NOOP("FailureReason", "The input %1 is not a regular file.")},
    {"output folder missing: ", QT_TRANSLATE_NOOP("FailureReason", "The output folder %1 does not exist.")},
    {"output folder not writable: ",
     QT_TRANSLATE_NOOP("FailureReason", "The output folder %1 cannot be written to.")},
    {"watermark image missing: ", QT_TRANSLATE_NOOP("FailureReason", "The watermark picture %1 is missing.")},
    {"watermark image path holds filter-graph special characters",
     QT_TRANSLATE_NOOP("FailureReason",
                       "The path of the watermark picture holds characters the encoder cannot take.")},
    {"unreadable watermark filter",
     QT_TRANSLATE_NOOP("FailureReason", "The watermark settings of the job cannot be read.")},
    {"the source has no sound to write into a sound-only file",
     QT_TRANSLATE_NOOP("FailureReason", "The source has no sound to write into a sound-only file.")},
    {"none of the sources has sound to write into a sound-only file",
     QT_TRANSLATE_NOOP("FailureReason", "None of the sources has sound to write into a sound-only file.")},
    {"H.263 takes only the sizes 128x96, 176x144, 352x288, 704x576 and 1408x1152, not ",
     QT_TRANSLATE_NOOP("FailureReason",
                       "H.263 takes only the picture sizes 128x96, 176x144, 352x288, 704x576 and 1408x1152, not %1.")},
    {"MPEG-1 takes only the standard frame rates (23.976, 24, 25, 29.97, 30, 50, 59.94, 60), not ",
     QT_TRANSLATE_NOOP("FailureReason",
                       "MPEG-1 takes only the standard frame rates (23.976, 24, 25, 29.97, 30, 50, 59.94, 60), not %1.")},
    {"this ffmpeg has no MS-MPEG-4 v1 encoder",
     QT_TRANSLATE_NOOP("FailureReason", "This system has no MS-MPEG-4 v1 encoder.")},
    {"the output holds no picture, though its source has pictures",
     QT_TRANSLATE_NOOP("FailureReason", "The converted file holds no picture, though its source has pictures.")},
    {"the output holds no sound, though its source has sound",
     QT_TRANSLATE_NOOP("FailureReason", "The converted file holds no sound, though its source has sound.")},
    {"the output holds neither picture nor sound",
     QT_TRANSLATE_NOOP("FailureReason", "The converted file holds neither picture nor sound.")},
    {"cannot start ffmpeg", QT_TRANSLATE_NOOP("FailureReason", "ffmpeg could not be started.")},
    {"cannot write ", QT_TRANSLATE_NOOP("FailureReason", "The output cannot be written: %1")},
};

// A text of the encoder's own that the program does not know, under a lead of its words.
ReasonText encoderSaid(const QString &text)
{
    return inWords(QT_TRANSLATE_NOOP("FailureReason", "The encoder reported: %1"), {text});
}

// The adapter's reason ("input file missing: \"a.mp4\"") in the program's words.
ReasonText adapterReasonText(const QString &reason)
{
    for (const AdapterReason &known : adapterReasons) {
        const QString beginning = QString::fromLatin1(known.beginning);
        if (reason.startsWith(beginning))
            return inWords(known.translation, {reason.mid(beginning.size())});
    }
    // An adapter reason not in the table is shown in its own words under the encoder lead.
    return encoderSaid(reason);
}

ReasonText endedBySignal(int signalNumber)
{
    return inWords(QT_TRANSLATE_NOOP("FailureReason", "The encoder ended unexpectedly (signal %1)."),
                   {signalName(signalNumber)});
}

} // namespace

// Assigning a default reader clears every mark and the pending bytes left from the previous job.
void FailureReasonReader::startJob()
{
    *this = FailureReasonReader();
}

void FailureReasonReader::feed(const QByteArray &chunk)
{
    pending += chunk;
    // Only the bytes up to the last CR or LF form complete lines; the rest waits in 'pending'. A
    // line or a UTF-8 character split across chunks is therefore decoded whole: "frame=1\rfr"
    // judges "frame=1" and keeps "fr".
    const qsizetype end = qMax(pending.lastIndexOf('\r'), pending.lastIndexOf('\n'));
    if (end < 0)
        return;
    const QString text = QString::fromUtf8(pending.left(end + 1));
    pending.remove(0, end + 1);
    // CR LF leaves an empty part between the two, which SkipEmptyParts drops.
    for (const QString &line : text.split(QRegularExpression("[\r\n]"), Qt::SkipEmptyParts))
        judgeLine(line.trimmed());
}

void FailureReasonReader::judgeLine(const QString &line)
{
    // A write error may stand behind a progress report on the same line.
    noSpaceLeft = noSpaceLeft || line.contains(noSpaceText);
    if (line.isEmpty() || isProgressOrSummary(line))
        return;
    if (line.startsWith(adapterPrefix)) {
        // A warning under the adapter prefix is ignored, and a later adapter reason replaces an
        // earlier one. Adapter lines never become the last line or the last error.
        if (!line.startsWith(adapterWarningPrefix))
            adapterReason = line.mid(adapterPrefix.size());
        return;
    }
    const QRegularExpressionMatch tag = contextTag().match(line);
    const QString message = withoutContextTag(line);
    // The last tagged line and its library's name are kept so that a later "Error while opening
    // encoder" can name the codec and its complaint.
    if (tag.hasMatch()) {
        lastTagName = tag.captured(1);
        lastTaggedLine = message;
    }
    static const QRegularExpression unknown(QStringLiteral("^Unknown encoder '(.*)'$"));
    // "Unknown encoder 'libfoo'" records "libfoo".
    if (const QRegularExpressionMatch match = unknown.match(message); match.hasMatch())
        unknownEncoder = match.captured(1);
    // ffmpeg's words when a signal (TERM, INT) ends it: it exits, not the signal.
    static const QRegularExpression caught(QStringLiteral("^Exiting normally, received signal (\\d+)\\.$"));
    // The number is kept so that reason() can name the signal although the process exited
    // normally.
    if (const QRegularExpressionMatch match = caught.match(message); match.hasMatch())
        receivedSignal = match.captured(1).toInt();
    if (message.contains(QLatin1String("Error while opening encoder"))) {
        encoderNotOpened = true;
        // The codec and its complaint come from the last tagged line seen so far; if no line was
        // tagged, both are empty.
        codecName = lastTagName;
        codecLineBeforeOpening = lastTaggedLine;
    }
    noStreamToWrite = noStreamToWrite || message.contains(QLatin1String("does not contain any stream"));
    // Each line naming an error replaces the one before, so the last such line wins.
    if (namesAnError(message))
        lastErrorLine = message;
    lastLine = message;
}

ReasonText FailureReasonReader::encoderOpeningReason(const FailedJob &job) const
{
    // A picture too small for any codec is given ahead of the codec's own complaint.
    if (isTinyPicture(job.frameSize))
        return inWords(QT_TRANSLATE_NOOP("FailureReason", "The picture (%1) is too small for the codec %2."),
                       {job.frameSize, codecName});
    if (!codecLineBeforeOpening.isEmpty())
        return inWords(QT_TRANSLATE_NOOP("FailureReason", "The codec %1 cannot take these settings: %2"),
                       {codecName, codecLineBeforeOpening});
    return inWords(QT_TRANSLATE_NOOP("FailureReason", "The codec %1 cannot take these settings."), {codecName});
}

ReasonText FailureReasonReader::reason(const FailedJob &job) const
{
    // The process's own end comes first: a failed start or a crash overrides everything read from
    // the output, and for a crash the exit code is passed on as the signal number.
    if (job.end == EncoderEnd::FailedToStart)
        return inWords(QT_TRANSLATE_NOOP("FailureReason", "The encoder could not be started."));
    if (job.end == EncoderEnd::Crashed)
        return endedBySignal(job.exitCode);
    // A signal that ffmpeg reported outranks every other mark read from the output.
    if (receivedSignal != 0)
        return endedBySignal(receivedSignal);
    // A full disk comes next and is named by the job's output folder.
    if (noSpaceLeft)
        return inWords(QT_TRANSLATE_NOOP("FailureReason", "No space left on the device of the folder %1."),
                       {job.outputFolder});
    if (!adapterReason.isEmpty())
        return adapterReasonText(adapterReason);
    if (encoderNotOpened)
        return encoderOpeningReason(job);
    if (!unknownEncoder.isEmpty())
        return inWords(QT_TRANSLATE_NOOP("FailureReason", "This system has no encoder named %1."),
                       {unknownEncoder});
    if (noStreamToWrite)
        return inWords(
            QT_TRANSLATE_NOOP("FailureReason", "The source has no sound or picture to write into this output."));
    // Without a known mark, the last line naming an error is shown; failing that, the last line
    // judged at all.
    if (!lastErrorLine.isEmpty())
        return encoderSaid(lastErrorLine);
    if (!lastLine.isEmpty())
        return encoderSaid(lastLine);
    // With nothing read, a non-zero exit code is given as such; exit code 0 with nothing read
    // gives an empty ReasonText.
    if (job.exitCode != 0)
        return inWords(QT_TRANSLATE_NOOP("FailureReason", "The encoder ended with the code %1."),
                       {QString::number(job.exitCode)});
    return ReasonText();
}
